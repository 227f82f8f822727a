// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// The placeholders of a notes page: 1 the slide's picture, 2 the body.
class KNotesPlaceholdersObject : public KSlidePartObject<KNotesPlaceholdersObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KNotesPlaceholdersObject> &dispatchTable();
    HRESULT count(VARIANT *result);
    HRESULT item(const KArguments &arguments, VARIANT *result);
};
