// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kbackgroundobject_p.h"

#include "kautomation_p.h"
#include "kdispatchresult.h"
#include "kfillobject_p.h"

using namespace KAutomation;

// Offers a slide's background to clients, whose one property, Fill, leads on to the fill object
// for the same slide.
const KDispatchTable<KBackgroundObject> &KBackgroundObject::dispatchTable()
{
    static const auto table = KDispatchTable<KBackgroundObject>().property("Fill", &KBackgroundObject::fill);
    return table;
}

HRESULT KBackgroundObject::fill(VARIANT *result)
{
    // The shared helper makes the part, so this member needs no document or slide id of its own.
    return returnPart<KFillObject>(result);
}
