// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdispatchresult.h"

#include <QString>

// Packs C++ values into result VARIANTs, setting the type tag to match the union field written.
// Whatever the result held before is overwritten without being cleared, so it must own nothing on
// entry. returnObject adds no reference: the caller's own passes to the result. Only returnText
// can fail, with E_OUTOFMEMORY, and it then leaves the type tag as it was.
HRESULT returnObject(IDispatch *object, VARIANT *result)
{
    result->vt = VT_DISPATCH;
    result->pdispVal = object;
    return S_OK;
}

HRESULT returnText(const QString &text, VARIANT *result)
{
    result->bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()),
                                        UINT(text.size()));
    if (!result->bstrVal)
        return E_OUTOFMEMORY;
    result->vt = VT_BSTR;
    return S_OK;
}

HRESULT returnInteger(LONG value, VARIANT *result)
{
    result->vt = VT_I4;
    result->lVal = value;
    return S_OK;
}

HRESULT returnBoolean(bool value, VARIANT *result)
{
    result->vt = VT_BOOL;
    result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT returnSingle(float value, VARIANT *result)
{
    result->vt = VT_R4;
    result->fltVal = value;
    return S_OK;
}

HRESULT returnDouble(double value, VARIANT *result)
{
    result->vt = VT_R8;
    result->dblVal = value;
    return S_OK;
}
