// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kslideshowsettingsobject_p.h"

#include "kdispatchresult.h"
#include "khostdocument.h"

namespace {

// Reads and changes the slide show settings kept in the document's presentation state, translating
// between the client's integers and the fields of KPptxSlideShow. Each setter copies the whole
// settings, changes one field and hands the copy back through setSlideShow(), so the other
// settings survive. The getters read the document each time, so nothing is cached here.
constexpr LONG TriStateTrue = -1;
constexpr LONG TriStateFalse = 0;
constexpr LONG AdvanceByHand = 1;
constexpr LONG AdvanceOnTimings = 2;

} // namespace

const KDispatchTable<KSlideShowSettingsObject> &KSlideShowSettingsObject::dispatchTable()
{
    using T = KSlideShowSettingsObject;
    static const auto table = KDispatchTable<T>()
                                  .property("LoopUntilStopped", &T::loopUntilStopped, &T::setLoopUntilStopped, VT_I4)
                                  .property("ShowType", &T::showType, &T::setShowType, VT_I4)
                                  .property("AdvanceMode", &T::advanceMode, &T::setAdvanceMode, VT_I4);
    return table;
}

HRESULT KSlideShowSettingsObject::loopUntilStopped(VARIANT *result)
{
    return returnInteger(m_pDocument->presentationState().slideShow.bLoop ? TriStateTrue : TriStateFalse, result);
}

HRESULT KSlideShowSettingsObject::setLoopUntilStopped(const VARIANT &value)
{
    KPptxSlideShow show = m_pDocument->presentationState().slideShow;
    // Any value but 0 switches the loop on: a client that sets 1 reads back -1.
    show.bLoop = value.lVal != TriStateFalse;
    m_pDocument->setSlideShow(show);
    return S_OK;
}

HRESULT KSlideShowSettingsObject::showType(VARIANT *result)
{
    return returnInteger(m_pDocument->presentationState().slideShow.kind, result);
}

HRESULT KSlideShowSettingsObject::setShowType(const VARIANT &value)
{
    // Checked before the cast below, so that kind never holds a number outside the enumeration's
    // range from Presenter to Kiosk.
    if (value.lVal < KPptxSlideShow::Presenter || value.lVal > KPptxSlideShow::Kiosk)
        return E_INVALIDARG;
    KPptxSlideShow show = m_pDocument->presentationState().slideShow;
    show.kind = KPptxSlideShow::Kind(value.lVal);
    m_pDocument->setSlideShow(show);
    return S_OK;
}

HRESULT KSlideShowSettingsObject::advanceMode(VARIANT *result)
{
    return returnInteger(m_pDocument->presentationState().slideShow.bUseTimings ? AdvanceOnTimings : AdvanceByHand,
                         result);
}

HRESULT KSlideShowSettingsObject::setAdvanceMode(const VARIANT &value)
{
    // Stricter than the loop setting: a 0 or a 3 is refused and the document stays unchanged,
    // rather than being read as one of the two modes.
    if (value.lVal != AdvanceByHand && value.lVal != AdvanceOnTimings)
        return E_INVALIDARG;
    KPptxSlideShow show = m_pDocument->presentationState().slideShow;
    show.bUseTimings = value.lVal == AdvanceOnTimings;
    m_pDocument->setSlideShow(show);
    return S_OK;
}
