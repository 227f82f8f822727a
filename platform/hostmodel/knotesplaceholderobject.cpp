// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "knotesplaceholderobject_p.h"

#include "kautomation_p.h"
#include "knotestextframeobject_p.h"

using namespace KAutomation;

// Serves one placeholder of a notes page, told apart by an index that counts from one. Its single
// member, TextFrame, leads on to the notes text.
KNotesPlaceholderObject::KNotesPlaceholderObject(KDocumentPointer document, int slideId, int index)
    : KSlidePartObject(std::move(document), slideId)
    , m_nIndex(index)
{
}

const KDispatchTable<KNotesPlaceholderObject> &KNotesPlaceholderObject::dispatchTable()
{
    static const auto table =
        KDispatchTable<KNotesPlaceholderObject>().property("TextFrame", &KNotesPlaceholderObject::textFrame);
    return table;
}

HRESULT KNotesPlaceholderObject::textFrame(VARIANT *result)
{
    // The picture is turned away here with a message, so the text objects behind this one need not
    // know their placeholder.
    if (m_nIndex != BodyIndex)
        return fail(E_FAIL, QStringLiteral("the slide picture of a notes page holds no text"));
    return returnPart<KNotesTextFrameObject>(result);
}
