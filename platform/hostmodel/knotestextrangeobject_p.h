// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// All the text of a notes page's body: paragraphs separated by '\r', line breaks by '\v'.
class KNotesTextRangeObject : public KSlidePartObject<KNotesTextRangeObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KNotesTextRangeObject> &dispatchTable();
    HRESULT text(VARIANT *result);
    HRESULT setText(const VARIANT &value);
};
