// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdocumentobject_p.h"

class KPresentationObject : public KDocumentObject<KPresentationObject>
{
public:
    using KDocumentObject::KDocumentObject;
    static const KDispatchTable<KPresentationObject> &dispatchTable();
    HRESULT slides(VARIANT *result);
    HRESULT pageSetup(VARIANT *result);
    HRESULT name(VARIANT *result);
    HRESULT path(VARIANT *result);
    // What a picture deck drawn from this presentation cannot keep: the host's report,
    // one line per kind of loss, each naming its slides; empty when nothing is lost.
    HRESULT pictureLosses(VARIANT *result);
    HRESULT slideShowSettings(VARIANT *result);
    HRESULT sectionProperties(VARIANT *result);
    HRESULT documentProperties(VARIANT *result);
    HRESULT saveAs(const KArguments &arguments, VARIANT *result);
    HRESULT close(const KArguments &arguments, VARIANT *result);
};
