// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdispatchobject.h"

// Declares the collection object through which clients add, count and fetch presentations; it
// holds no data, as the host owns the list.
class KPresentationsObject : public KDispatchObject<KPresentationsObject>
{
public:
    static const KDispatchTable<KPresentationsObject> &dispatchTable();
    HRESULT add(const KArguments &arguments, VARIANT *result);
    HRESULT count(VARIANT *result);
    HRESULT item(const KArguments &arguments, VARIANT *result);
};
