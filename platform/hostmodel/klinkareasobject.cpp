// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "klinkareasobject_p.h"

#include "kautomation_p.h"
#include "klinkareaobject_p.h"

#include <QtGlobal>

using namespace KAutomation;

// Gives automation the link areas of one slide as a collection: their count, one by number, or a
// new one. Item and Add both answer with a new KLinkAreaObject that holds the slide's id and a
// zero-based index, so the link itself stays in the document. A slide that is gone gives E_FAIL.
const KDispatchTable<KLinkAreasObject> &KLinkAreasObject::dispatchTable()
{
    static const auto table = KDispatchTable<KLinkAreasObject>()
                                  .property("Count", &KLinkAreasObject::count)
                                  .method("Item", &KLinkAreasObject::item, {VT_I4})
                                  .method("Add", &KLinkAreasObject::add, {VT_R8, VT_R8, VT_R8, VT_R8});
    return table;
}

HRESULT KLinkAreasObject::count(VARIANT *result)
{
    const int index = m_pDocument->indexOf(m_nSlideId);
    if (index < 0)
        return E_FAIL;
    return returnInteger(m_pDocument->slideAt(index).links.size(), result);
}

HRESULT KLinkAreasObject::item(const KArguments &arguments, VARIANT *result)
{
    const int slide = m_pDocument->indexOf(m_nSlideId);
    if (slide < 0)
        return E_FAIL;
    int index = 0;
    const HRESULT hr = checkIndex(arguments, m_pDocument->slideAt(slide).links.size(), &index);
    if (FAILED(hr))
        return hr;
    return returnObject(new KLinkAreaObject(m_pDocument, m_nSlideId, index), result);
}

HRESULT KLinkAreasObject::add(const KArguments &arguments, VARIANT *result)
{
    // Points back to EMU: a double holds every EMU of the largest slide exactly enough.
    const auto emu = [&arguments](int position) {
        // Rounds to the nearest EMU, because a product just below a whole number would otherwise
        // lose one. At 12700 EMU to a point, 10.5 points become 133350.
        return qRound64(arguments.number(position, -1) * KHostDocument::EmuPerPoint);
    };
    KPptxLink link;
    link.nX = emu(0);
    link.nY = emu(1);
    link.nWidth = emu(2);
    link.nHeight = emu(3);
    link.action = KPptxLink::Action(0);
    // Checked after rounding, so a size too small for one EMU is refused too: 0.00001 points are
    // 0.127 EMU, which rounds to 0. Left and top are not limited here.
    if (link.nWidth <= 0 || link.nHeight <= 0)
        return E_INVALIDARG;
    const int index = m_pDocument->addLink(m_nSlideId, link);
    if (index < 0)
        return E_FAIL;
    return returnObject(new KLinkAreaObject(m_pDocument, m_nSlideId, index), result);
}
