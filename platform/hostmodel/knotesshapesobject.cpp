// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "knotesshapesobject_p.h"

#include "knotesplaceholdersobject_p.h"

// Gives automation the shapes of a notes page; its single member, Placeholders, answers with the
// KNotesPlaceholdersObject through which the body can be reached by number.
const KDispatchTable<KNotesShapesObject> &KNotesShapesObject::dispatchTable()
{
    static const auto table =
        KDispatchTable<KNotesShapesObject>().property("Placeholders", &KNotesShapesObject::placeholders);
    return table;
}

HRESULT KNotesShapesObject::placeholders(VARIANT *result)
{
    return returnPart<KNotesPlaceholdersObject>(result);
}
