// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdocumentobject_p.h"

#include <kpptxshow.h>

// The presentation's document properties a saved deck carries, as texts.
class KDocumentPropertiesObject : public KDocumentObject<KDocumentPropertiesObject>
{
public:
    using KDocumentObject::KDocumentObject;
    static const KDispatchTable<KDocumentPropertiesObject> &dispatchTable();

private:
    template<QString KPptxProperties::*field>
    HRESULT get(VARIANT *result);
    template<QString KPptxProperties::*field>
    HRESULT put(const VARIANT &value);
};
