// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// One placeholder of a notes page; only the body holds text.
class KNotesPlaceholderObject : public KSlidePartObject<KNotesPlaceholderObject>
{
public:
    static constexpr int SlideImageIndex = 1;
    static constexpr int BodyIndex = 2;

    KNotesPlaceholderObject(KDocumentPointer document, int slideId, int index);
    static const KDispatchTable<KNotesPlaceholderObject> &dispatchTable();
    HRESULT textFrame(VARIANT *result);

private:
    int m_nIndex;
};
