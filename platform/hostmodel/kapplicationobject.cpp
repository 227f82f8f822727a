// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kapplicationobject_p.h"

#include "kautomation_p.h"
#include "kdispatchresult.h"
#include "khostapplication.h"
#include "kpresentationobject_p.h"
#include "kpresentationsobject_p.h"

using namespace KAutomation;

// Serves the two properties of the automation root: each getter wraps host state in a new
// automation object and passes it back through the result VARIANT. The table tying property names
// to getters is a function-local static, built on the first call and shared by later ones.
const KDispatchTable<KApplicationObject> &KApplicationObject::dispatchTable()
{
    static const auto table = KDispatchTable<KApplicationObject>()
                                  .property("Presentations", &KApplicationObject::presentations)
                                  .property("ActivePresentation", &KApplicationObject::activePresentation);
    return table;
}

HRESULT KApplicationObject::presentations(VARIANT *result)
{
    return returnObject(new KPresentationsObject, result);
}

HRESULT KApplicationObject::activePresentation(VARIANT *result)
{
    const KDocumentPointer active = host().activePresentation();
    // Without an active presentation the client gets E_FAIL with a reason rather than an empty
    // result.
    if (!active)
        return fail(E_FAIL, QStringLiteral("no presentation is active"));
    return returnObject(new KPresentationObject(active), result);
}
