// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// The text frame of a notes page's body.
class KNotesTextFrameObject : public KSlidePartObject<KNotesTextFrameObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KNotesTextFrameObject> &dispatchTable();
    HRESULT textRange(VARIANT *result);
};
