// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpagesetupobject_p.h"

#include "kautomation_p.h"
#include "kdispatchresult.h"
#include "khostapplication.h"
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

// Single precision tells sides of a poster only to a few EMU (1189 mm would come back one
// EMU longer), so a side that an open presentation gave out keeps that presentation's size.
qint64 emuOf(float points)
{
    for (const std::shared_ptr<KHostDocument> &document : KHostApplication::instance().presentations()) {
        for (const qint64 side : {document->slideWidthEmu(), document->slideHeightEmu()}) {
            if (pointsOf(side) == points)
                return side;
        }
    }
    return qRound64(double(points) * KHostDocument::EmuPerPoint);
}

// Sets one side of the slide, if the saved file can have it.
HRESULT setSide(KHostDocument &document, void (KHostDocument::*set)(qint64), const VARIANT &points)
{
    const qint64 emu = emuOf(points.fltVal);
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
