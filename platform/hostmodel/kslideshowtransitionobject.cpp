// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kslideshowtransitionobject_p.h"

namespace {

// The object model's three-state values: true is -1, false 0.
constexpr LONG TriStateTrue = -1;
constexpr LONG TriStateFalse = 0;

} // namespace

const KDispatchTable<KSlideShowTransitionObject> &KSlideShowTransitionObject::dispatchTable()
{
    static const auto table = KDispatchTable<KSlideShowTransitionObject>().property(
        "Hidden", &KSlideShowTransitionObject::hidden, &KSlideShowTransitionObject::setHidden, VT_I4);
    return table;
}

HRESULT KSlideShowTransitionObject::hidden(VARIANT *result)
{
    const int index = m_pDocument->indexOf(m_nSlideId);
    if (index < 0)
        return E_FAIL;
    return returnInteger(m_pDocument->slideAt(index).bHidden ? TriStateTrue : TriStateFalse, result);
}

HRESULT KSlideShowTransitionObject::setHidden(const VARIANT &value)
{
    // Any value but false hides, as the object model reads three-state values.
    return m_pDocument->setHidden(m_nSlideId, value.lVal != TriStateFalse) ? S_OK : E_FAIL;
}
