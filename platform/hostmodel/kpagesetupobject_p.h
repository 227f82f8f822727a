// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdocumentobject_p.h"

// Lets automation read and set the slide width and height of a presentation in points; a side that
// the saved file cannot have is refused.
class KPageSetupObject : public KDocumentObject<KPageSetupObject>
{
public:
    using KDocumentObject::KDocumentObject;
    static const KDispatchTable<KPageSetupObject> &dispatchTable();
    HRESULT slideWidth(VARIANT *result);
    HRESULT setSlideWidth(const VARIANT &value);
    HRESULT slideHeight(VARIANT *result);
    HRESULT setSlideHeight(const VARIANT &value);
};
