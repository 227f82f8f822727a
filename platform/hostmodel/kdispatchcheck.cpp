// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdispatchcheck.h"

#include "karguments.h"

namespace KDispatchCheck {

namespace {

// Checks and converts the raw arguments of an IDispatch call before a member sees them. Methods go
// through coerce(), property writes through coercePut(), and both name the offending argument
// where one is at fault.
bool isOmitted(const VARIANT &value)
{
    return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

} // namespace

bool isPutCall(WORD flags)
{
    // Either flag is enough, so assignments by value and by reference are treated alike.
    return flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
}

HRESULT coerce(const DISPPARAMS &params, const QVector<VARTYPE> &types, int required,
               KArguments *arguments, UINT *argumentError)
{
    const int given = int(params.cArgs);
    // Omitted arguments still count as given here if the caller sent a placeholder for them.
    if (given > types.size() || given < required)
        return DISP_E_BADPARAMCOUNT;
    for (int i = 0; i < given; ++i) {
        // IDispatch lays the arguments out last first.
        const UINT position = UINT(given - 1 - i);
        const VARIANT &source = params.rgvarg[position];
        VARIANT value;
        // Leaves the value as VT_EMPTY, which is what gets appended for an omitted optional
        // argument.
        VariantInit(&value);
        if (isOmitted(source)) {
            if (i < required) {
                // The error position is the index in rgvarg, not the one in the declaration: with
                // two arguments, the first is reported as 1.
                if (argumentError)
                    *argumentError = position;
                return DISP_E_PARAMNOTOPTIONAL;
            }
        } else if (FAILED(VariantChangeType(&value, &source, 0, types[i]))) {
            if (argumentError)
                *argumentError = position;
            return DISP_E_TYPEMISMATCH;
        }
        // Values appended before a later argument fails stay in *arguments, which owns them and
        // frees them.
        arguments->append(value);
    }
    return S_OK;
}

HRESULT coercePut(const DISPPARAMS &params, VARTYPE type, VARIANT *value, UINT *argumentError)
{
    // A property write must mark its new value with the one named argument DISPID_PROPERTYPUT.
    if (params.cNamedArgs != 1 || !params.rgdispidNamedArgs
        || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
        return DISP_E_PARAMNOTOPTIONAL;
    if (params.cArgs != 1)
        return DISP_E_BADPARAMCOUNT;
    // VariantChangeType clears its destination first, so the caller must pass an initialized
    // VARIANT, and must clear it after use.
    if (FAILED(VariantChangeType(value, &params.rgvarg[0], 0, type))) {
        if (argumentError)
            *argumentError = 0;
        return DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

} // namespace KDispatchCheck
