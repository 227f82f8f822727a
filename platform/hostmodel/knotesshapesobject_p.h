// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// The shapes of a notes page: the slide's picture and the body with the notes.
class KNotesShapesObject : public KSlidePartObject<KNotesShapesObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KNotesShapesObject> &dispatchTable();
    HRESULT placeholders(VARIANT *result);
};
