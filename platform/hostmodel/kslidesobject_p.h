// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdocumentobject_p.h"

// Declares the slide collection for automation callers; its table and handlers work on the
// document pointer kept by the base class.
class KSlidesObject : public KDocumentObject<KSlidesObject>
{
public:
    using KDocumentObject::KDocumentObject;
    static const KDispatchTable<KSlidesObject> &dispatchTable();
    HRESULT count(VARIANT *result);
    HRESULT item(const KArguments &arguments, VARIANT *result);
    HRESULT add(const KArguments &arguments, VARIANT *result);
};
