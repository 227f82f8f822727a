// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// The notes page of a slide. It always exists; a slide without notes has empty ones.
class KNotesPageObject : public KSlidePartObject<KNotesPageObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KNotesPageObject> &dispatchTable();
    HRESULT shapes(VARIANT *result);
};
