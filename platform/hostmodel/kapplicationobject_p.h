// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdispatchobject.h"

// Declares no fields: its getters build a new object per call, so two successful reads give
// distinct objects.
class KApplicationObject : public KDispatchObject<KApplicationObject>
{
public:
    static const KDispatchTable<KApplicationObject> &dispatchTable();
    HRESULT presentations(VARIANT *result);
    HRESULT activePresentation(VARIANT *result);
};
