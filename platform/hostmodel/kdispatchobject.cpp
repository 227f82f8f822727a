// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdispatchobject.h"

// Converts the raw argument list of an IDispatch call into the types a member declares, and packs
// results into VARIANTs. coerce appends each converted argument to a KArguments, which owns the
// values and clears them when destroyed; its accessors then read them by position. coercePut does
// the same for the one value of a property put, which its caller clears. The return functions pass
// ownership to the result they fill.
KArguments::~KArguments()
{
    for (VARIANT &value : m_values)
        VariantClear(&value);
}

// False both for an index past the given arguments and for an argument left out, which coerce
// stores as VT_EMPTY.
bool KArguments::has(int index) const
{
    return index >= 0 && index < m_values.size() && m_values[index].vt != VT_EMPTY;
}

LONG KArguments::integer(int index, LONG fallback) const
{
    return has(index) && m_values[index].vt == VT_I4 ? m_values[index].lVal : fallback;
}

bool KArguments::boolean(int index, bool fallback) const
{
    return has(index) && m_values[index].vt == VT_BOOL ? m_values[index].boolVal != VARIANT_FALSE
                                                       : fallback;
}

QString KArguments::text(int index) const
{
    if (!has(index) || m_values[index].vt != VT_BSTR || !m_values[index].bstrVal)
        return QString();
    return QString::fromUtf16(m_values[index].bstrVal, int(SysStringLen(m_values[index].bstrVal)));
}

// Copies the VARIANT bit for bit and takes over its string or reference, so the caller must not
// clear it.
void KArguments::append(const VARIANT &value)
{
    m_values.append(value);
}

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
    // Set only once the string exists, so after a failed allocation VariantClear finds no BSTR in
    // an initialised result.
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
    // VARIANT_TRUE is -1, so a C++ true cannot be stored as it is.
    result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT returnSingle(float value, VARIANT *result)
{
    result->vt = VT_R4;
    result->fltVal = value;
    return S_OK;
}

namespace KDispatchCheck {

namespace {

bool isOmitted(const VARIANT &value)
{
    return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

} // namespace

bool isPutCall(WORD flags)
{
    return flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
}

HRESULT coerce(const DISPPARAMS &params, const QVector<VARTYPE> &types, int required,
               KArguments *arguments, UINT *argumentError)
{
    const int given = int(params.cArgs);
    if (given > types.size() || given < required)
        return DISP_E_BADPARAMCOUNT;
    for (int i = 0; i < given; ++i) {
        // IDispatch lays the arguments out last first.
        const UINT position = UINT(given - 1 - i);
        // With three arguments given, i = 0 reads rgvarg[2] and i = 2 reads rgvarg[0].
        const VARIANT &source = params.rgvarg[position];
        VARIANT value;
        VariantInit(&value);
        if (isOmitted(source)) {
            if (i < required) {
                if (argumentError)
                    *argumentError = position;
                return DISP_E_PARAMNOTOPTIONAL;
            }
        } else if (FAILED(VariantChangeType(&value, &source, 0, types[i]))) {
            if (argumentError)
                *argumentError = position;
            return DISP_E_TYPEMISMATCH;
        }
        // An omitted optional argument is appended as VT_EMPTY, which keeps the later ones at
        // their positions.
        arguments->append(value);
    }
    return S_OK;
}

HRESULT coercePut(const DISPPARAMS &params, VARTYPE type, VARIANT *value, UINT *argumentError)
{
    if (params.cNamedArgs != 1 || !params.rgdispidNamedArgs
        || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
        return DISP_E_PARAMNOTOPTIONAL;
    if (params.cArgs != 1)
        return DISP_E_BADPARAMCOUNT;
    if (FAILED(VariantChangeType(value, &params.rgvarg[0], 0, type))) {
        if (argumentError)
            *argumentError = 0;
        return DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

} // namespace KDispatchCheck
