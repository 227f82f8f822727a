// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpagesetupobject_p.h"

#include "kautomation_p.h"
#include "kdispatchresult.h"
#include "khostdocument.h"

#include <kpptxwriter.h>

using namespace KAutomation;

const KDispatchTable<KPageSetupObject> &KPageSetupObject::dispatchTable()
{
    static const auto table = KDispatchTable<KPageSetupObject>()
                                  .property("SlideWidth", &KPageSetupObject::slideWidth,
                                            &KPageSetupObject::setSlideWidth, VT_R4)
                                  .property("SlideHeight", &KPageSetupObject::slideHeight,
                                            &KPageSetupObject::setSlideHeight, VT_R4);
    return table;
}

namespace {

float pointsOf(qint64 emu)
{
    return float(double(emu) / KHostDocument::EmuPerPoint);
}

// Sets one side of the slide, if the saved file can have it.
HRESULT setSide(KHostDocument &document, void (KHostDocument::*set)(qint64), const VARIANT &points)
{
    const qint64 emu = qRound64(double(points.fltVal) * KHostDocument::EmuPerPoint);
    if (!KPptxWriter::isSlideSide(emu))
        return E_INVALIDARG;
    (document.*set)(emu);
    return S_OK;
}

} // namespace

HRESULT KPageSetupObject::slideWidth(VARIANT *result)
{
    return returnSingle(pointsOf(m_pDocument->slideWidthEmu()), result);
}

HRESULT KPageSetupObject::setSlideWidth(const VARIANT &value)
{
    return setSide(*m_pDocument, &KHostDocument::setSlideWidthEmu, value);
}

HRESULT KPageSetupObject::slideHeight(VARIANT *result)
{
    return returnSingle(pointsOf(m_pDocument->slideHeightEmu()), result);
}

HRESULT KPageSetupObject::setSlideHeight(const VARIANT &value)
{
    return setSide(*m_pDocument, &KHostDocument::setSlideHeightEmu, value);
}
