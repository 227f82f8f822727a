// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// Stands for the background of one slide and serves as the step between the slide and its fill.
class KBackgroundObject : public KSlidePartObject<KBackgroundObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KBackgroundObject> &dispatchTable();
    HRESULT fill(VARIANT *result);
};
