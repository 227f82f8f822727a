// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kslideshowtransitionobject_p.h"

#include <kpptxtransitioneffects.h>

#include <QtGlobal>

namespace {

// The object model's three-state values: true is -1, false 0.
constexpr LONG TriStateTrue = -1;
constexpr LONG TriStateFalse = 0;
// Longer than any slide show is meant to wait; the format counts milliseconds in 32 bits.
constexpr double MaxSeconds = 86400;

// Turns seconds into whole milliseconds, rounded: 1.5 gives 1500, and 0.0004 gives 0. A refused
// value leaves the target untouched.
bool toMilliseconds(const VARIANT &seconds, int *milliseconds)
{
    // Written as a negated range so that NaN is refused too, since every comparison with it is
    // false. The upper limit gives 86400000 ms, which fits in an int.
    if (!(seconds.dblVal >= 0 && seconds.dblVal <= MaxSeconds))
        return false;
    *milliseconds = qRound(seconds.dblVal * 1000);
    return true;
}

} // namespace

// The type given for each property must match the VARIANT field its setter reads: VT_I4 goes with
// lVal and VT_R8 with dblVal. Changing one without the other would make a setter read the wrong
// member of the union.
const KDispatchTable<KSlideShowTransitionObject> &KSlideShowTransitionObject::dispatchTable()
{
    using T = KSlideShowTransitionObject;
    static const auto table = KDispatchTable<T>()
                                  .property("Hidden", &T::hidden, &T::setHidden, VT_I4)
                                  .property("EntryEffect", &T::entryEffect, &T::setEntryEffect, VT_I4)
                                  .property("Duration", &T::duration, &T::setDuration, VT_R8)
                                  .property("AdvanceOnClick", &T::advanceOnClick, &T::setAdvanceOnClick, VT_I4)
                                  .property("AdvanceOnTime", &T::advanceOnTime, &T::setAdvanceOnTime, VT_I4)
                                  .property("AdvanceTime", &T::advanceTime, &T::setAdvanceTime, VT_R8);
    return table;
}

HRESULT KSlideShowTransitionObject::hidden(VARIANT *result)
{
    const int index = m_pDocument->indexOf(m_nSlideId);
    if (index < 0)
        return E_FAIL;
    return returnInteger(m_pDocument->slideAt(index).bHidden ? TriStateTrue : TriStateFalse, result);
}

HRESULT KSlideShowTransitionObject::setHidden(const VARIANT &value)
{
    // Any value but false hides, as the object model reads three-state values.
    return m_pDocument->setHidden(m_nSlideId, value.lVal != TriStateFalse) ? S_OK : E_FAIL;
}

// The common path of the transition setters: find the slide, copy its transition, let change edit
// the copy, then store it. E_INVALIDARG means that the value was refused, E_FAIL that the slide is
// gone.
HRESULT KSlideShowTransitionObject::changeTransition(const std::function<bool(KPptxTransition &)> &change)
{
    const int index = m_pDocument->indexOf(m_nSlideId);
    if (index < 0)
        return E_FAIL;
    // Must be a copy: change may have edited it before refusing, and those edits are then dropped
    // with it.
    KPptxTransition transition = m_pDocument->slideAt(index).transition;
    if (!change(transition))
        return E_INVALIDARG;
    return m_pDocument->setTransition(m_nSlideId, transition) ? S_OK : E_FAIL;
}

// The common path of the transition getters. reply runs only while the slide exists, and its
// result becomes the result of the call.
HRESULT KSlideShowTransitionObject::answer(const std::function<HRESULT(const KPptxTransition &)> &reply) const
{
    const int index = m_pDocument->indexOf(m_nSlideId);
    return index < 0 ? E_FAIL : reply(m_pDocument->slideAt(index).transition);
}

HRESULT KSlideShowTransitionObject::entryEffect(VARIANT *result)
{
    return answer([result](const KPptxTransition &transition) { return returnInteger(transition.nEffect, result); });
}

HRESULT KSlideShowTransitionObject::duration(VARIANT *result)
{
    return answer(
        [result](const KPptxTransition &transition) { return returnDouble(transition.nDurationMs / 1000.0, result); });
}

HRESULT KSlideShowTransitionObject::advanceOnClick(VARIANT *result)
{
    return answer([result](const KPptxTransition &transition) {
        return returnInteger(transition.bAdvanceOnClick ? TriStateTrue : TriStateFalse, result);
    });
}

HRESULT KSlideShowTransitionObject::advanceOnTime(VARIANT *result)
{
    return answer([result](const KPptxTransition &transition) {
        return returnInteger(transition.bAdvanceOnTime ? TriStateTrue : TriStateFalse, result);
    });
}

HRESULT KSlideShowTransitionObject::advanceTime(VARIANT *result)
{
    return answer([result](const KPptxTransition &transition) {
        // Given whether or not advancing on time is switched on, so a client has to read
        // AdvanceOnTime as well.
        return returnDouble(transition.nAdvanceAfterMs / 1000.0, result);
    });
}

HRESULT KSlideShowTransitionObject::setEntryEffect(const VARIANT &value)
{
    return changeTransition([&value](KPptxTransition &transition) {
        transition.nEffect = int(value.lVal);
        // Zero is let through without asking isEffect(). Assigning the field before this test does
        // no harm, because a refused copy is never stored.
        return value.lVal == 0 || KPptxTransitionEffects::isEffect(int(value.lVal));
    });
}

HRESULT KSlideShowTransitionObject::setDuration(const VARIANT &value)
{
    return changeTransition(
        [&value](KPptxTransition &transition) { return toMilliseconds(value, &transition.nDurationMs); });
}

HRESULT KSlideShowTransitionObject::setAdvanceOnClick(const VARIANT &value)
{
    return changeTransition([&value](KPptxTransition &transition) {
        transition.bAdvanceOnClick = value.lVal != TriStateFalse;
        // No value is refused here, so the call can fail only because of the slide.
        return true;
    });
}

HRESULT KSlideShowTransitionObject::setAdvanceOnTime(const VARIANT &value)
{
    return changeTransition([&value](KPptxTransition &transition) {
        // Changes the switch alone; the time stored by setAdvanceTime() stays, and is there again
        // when the switch is turned back on.
        transition.bAdvanceOnTime = value.lVal != TriStateFalse;
        return true;
    });
}

// Stores the time without touching bAdvanceOnTime, so the two properties can be set in either
// order. Negative times and those over a day are refused by toMilliseconds().
HRESULT KSlideShowTransitionObject::setAdvanceTime(const VARIANT &value)
{
    return changeTransition(
        [&value](KPptxTransition &transition) { return toMilliseconds(value, &transition.nAdvanceAfterMs); });
}
