// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "knotespageobject_p.h"

#include "knotesshapesobject_p.h"

// Gives automation the notes page of one slide; its single member, Shapes, answers with a
// KNotesShapesObject, the next step towards the notes text.
const KDispatchTable<KNotesPageObject> &KNotesPageObject::dispatchTable()
{
    static const auto table = KDispatchTable<KNotesPageObject>().property("Shapes", &KNotesPageObject::shapes);
    return table;
}

HRESULT KNotesPageObject::shapes(VARIANT *result)
{
    return returnPart<KNotesShapesObject>(result);
}
