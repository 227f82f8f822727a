// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

#include <functional>

// How a slide behaves in the slide show: whether it is left out, how it enters and when
// it advances. Times are in seconds.
class KSlideShowTransitionObject : public KSlidePartObject<KSlideShowTransitionObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KSlideShowTransitionObject> &dispatchTable();
    HRESULT hidden(VARIANT *result);
    HRESULT setHidden(const VARIANT &value);
    HRESULT entryEffect(VARIANT *result);
    HRESULT setEntryEffect(const VARIANT &value);
    HRESULT duration(VARIANT *result);
    HRESULT setDuration(const VARIANT &value);
    HRESULT advanceOnClick(VARIANT *result);
    HRESULT setAdvanceOnClick(const VARIANT &value);
    HRESULT advanceOnTime(VARIANT *result);
    HRESULT setAdvanceOnTime(const VARIANT &value);
    HRESULT advanceTime(VARIANT *result);
    HRESULT setAdvanceTime(const VARIANT &value);

private:
    HRESULT answer(const std::function<HRESULT(const KPptxTransition &)> &reply) const;
    // The slide's transition changed by `change`, which may refuse the value.
    HRESULT changeTransition(const std::function<bool(KPptxTransition &)> &change);
};
