// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "knotesplaceholdersobject_p.h"

#include "kautomation_p.h"
#include "knotesplaceholderobject_p.h"

using namespace KAutomation;

// Presents the placeholders of a notes page as a fixed collection of two, made on request and not
// stored.
const KDispatchTable<KNotesPlaceholdersObject> &KNotesPlaceholdersObject::dispatchTable()
{
    static const auto table = KDispatchTable<KNotesPlaceholdersObject>()
                                  .property("Count", &KNotesPlaceholdersObject::count)
                                  .method("Item", &KNotesPlaceholdersObject::item, {VT_I4});
    return table;
}

HRESULT KNotesPlaceholdersObject::count(VARIANT *result)
{
    // The body comes last, so its index, 2, is also the count.
    return returnInteger(KNotesPlaceholderObject::BodyIndex, result);
}

HRESULT KNotesPlaceholdersObject::item(const KArguments &arguments, VARIANT *result)
{
    int index = 0;
    const HRESULT hr = checkIndex(arguments, KNotesPlaceholderObject::BodyIndex, &index);
    if (FAILED(hr))
        return hr;
    if (!slideExists())
        return E_FAIL;
    // checkIndex() delivers an index from zero, while placeholders count from one: 1 becomes 2,
    // the body.
    return returnObject(new KNotesPlaceholderObject(m_pDocument, m_nSlideId, index + 1), result);
}
