// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// How a slide behaves in the slide show; here only whether it is left out.
class KSlideShowTransitionObject : public KSlidePartObject<KSlideShowTransitionObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KSlideShowTransitionObject> &dispatchTable();
    HRESULT hidden(VARIANT *result);
    HRESULT setHidden(const VARIANT &value);
};
