// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpresentationsobject_p.h"

#include "kautomation_p.h"
#include "kdispatchresult.h"
#include "khostapplication.h"
#include "kpresentationobject_p.h"

using namespace KAutomation;

// Gives clients the host's list of open presentations: how many there are, one by number, and a
// way to add another. The object keeps no list of its own; each call asks host() afresh and wraps
// the document it gets in a new KPresentationObject.
const KDispatchTable<KPresentationsObject> &KPresentationsObject::dispatchTable()
{
    static const auto table = KDispatchTable<KPresentationsObject>()
                                  .method("Add", &KPresentationsObject::add, {VT_BOOL}, 0)
                                  .property("Count", &KPresentationsObject::count)
                                  .method("Item", &KPresentationsObject::item, {VT_I4});
    return table;
}

HRESULT KPresentationsObject::add(const KArguments &arguments, VARIANT *result)
{
    // Left out, the argument means with a window.
    const bool withWindow = arguments.boolean(0, true);
    return returnObject(new KPresentationObject(host().newPresentation(withWindow)), result);
}

HRESULT KPresentationsObject::count(VARIANT *result)
{
    return returnInteger(host().presentations().size(), result);
}

HRESULT KPresentationsObject::item(const KArguments &arguments, VARIANT *result)
{
    int index = 0;
    // Checked against the count at this moment; index is used below only if the check succeeded,
    // and otherwise its error goes back to the client.
    const HRESULT hr = checkIndex(arguments, host().presentations().size(), &index);
    if (FAILED(hr))
        return hr;
    return returnObject(new KPresentationObject(host().presentations()[index]), result);
}
