// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "knotestextframeobject_p.h"

#include "knotestextrangeobject_p.h"

// Gives automation the text frame of the notes body; its single member, TextRange, answers with
// the KNotesTextRangeObject that reads and writes the notes themselves.
const KDispatchTable<KNotesTextFrameObject> &KNotesTextFrameObject::dispatchTable()
{
    static const auto table =
        KDispatchTable<KNotesTextFrameObject>().property("TextRange", &KNotesTextFrameObject::textRange);
    return table;
}

HRESULT KNotesTextFrameObject::textRange(VARIANT *result)
{
    return returnPart<KNotesTextRangeObject>(result);
}
