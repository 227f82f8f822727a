// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kslidesobject_p.h"

#include "kautomation_p.h"
#include "kdispatchresult.h"
#include "khostdocument.h"
#include "kslideobject_p.h"

using namespace KAutomation;

// Offers a document's slides to automation callers as a collection that can be counted, looked
// into and added to. The dispatch table ties each name to its handler and the argument types it
// takes, and the handlers work on the document they share. A slide leaves here as a new object
// holding the document and the slide's id, not its position.
const KDispatchTable<KSlidesObject> &KSlidesObject::dispatchTable()
{
    static const auto table = KDispatchTable<KSlidesObject>()
                                  .property("Count", &KSlidesObject::count)
                                  .method("Item", &KSlidesObject::item, {VT_I4})
                                  .method("Add", &KSlidesObject::add, {VT_I4, VT_I4});
    return table;
}

HRESULT KSlidesObject::count(VARIANT *result)
{
    return returnInteger(m_pDocument->slideCount(), result);
}

HRESULT KSlidesObject::item(const KArguments &arguments, VARIANT *result)
{
    int index = 0;
    const HRESULT hr = checkIndex(arguments, m_pDocument->slideCount(), &index);
    if (FAILED(hr))
        return hr;
    return returnObject(new KSlideObject(m_pDocument, m_pDocument->slideAt(index).nId), result);
}

HRESULT KSlidesObject::add(const KArguments &arguments, VARIANT *result)
{
    if (m_pDocument->isClosed())
        return E_FAIL;
    // A slide may go anywhere from the front to just after the last one.
    const LONG position = arguments.integer(0);
    if (position < 1 || position > m_pDocument->slideCount() + 1)
        return DISP_E_BADINDEX;
    // Callers count from 1, the document from 0. With three slides, positions 1 to 4 pass the
    // check, and 4 becomes 3, which appends.
    const int id = m_pDocument->insertSlide(int(position) - 1, int(arguments.integer(1)));
    return returnObject(new KSlideObject(m_pDocument, id), result);
}
