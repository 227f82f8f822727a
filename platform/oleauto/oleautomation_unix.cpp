// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "oleautomation.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

extern "C" {
// Implements Automation's length-prefixed strings, variants and per-thread error object on top of
// malloc and plain C++. String allocation, freeing and measuring all depend on one block layout,
// with the byte count just ahead of the characters. A variant owns the string or interface it
// holds unless VT_BYREF is set, and clearing and copying keep to that. Conversion first borrows a
// dereferenced view of its source, takes numbers and numeric text through a double, and replaces
// the destination only once a result is complete.
const IID IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
}

namespace {

// A BSTR block: the byte length, then the characters, then a NUL.
uint32_t *blockOf(BSTR text)
{
    // Expects a non-null text made by SysAllocStringLen; both callers test for null first, since
    // stepping back from null would give a wild pointer.
    return reinterpret_cast<uint32_t *>(text) - 1;
}

// VariantChangeType uses this to choose how a number is written as text. VT_BOOL is not counted
// here, so the caller adds it.
bool isInteger(VARTYPE type)
{
    switch (type) {
    case VT_I1: case VT_I2: case VT_I4: case VT_I8: case VT_INT:
    case VT_UI1: case VT_UI2: case VT_UI4: case VT_UI8: case VT_UINT:
        return true;
    default:
        return false;
    }
}

// Reads any plain numeric or boolean value as a double; false for other types.
bool numericValue(const VARIANT &v, double *out)
{
    switch (v.vt) {
    case VT_I1: *out = v.cVal; return true;
    case VT_I2: *out = v.iVal; return true;
    case VT_I4: *out = v.lVal; return true;
    case VT_I8: *out = static_cast<double>(v.llVal); return true;
    case VT_INT: *out = v.intVal; return true;
    case VT_UI1: *out = v.bVal; return true;
    case VT_UI2: *out = v.uiVal; return true;
    case VT_UI4: *out = v.ulVal; return true;
    case VT_UI8: *out = static_cast<double>(v.ullVal); return true;
    case VT_UINT: *out = v.uintVal; return true;
    case VT_R4: *out = v.fltVal; return true;
    case VT_R8: *out = v.dblVal; return true;
    // True becomes -1, the numeric value of VARIANT_TRUE, so a true variant converts to the
    // integer -1 and to the text "-1".
    case VT_BOOL: *out = v.boolVal ? -1.0 : 0.0; return true;
    default: return false;
    }
}

// Takes a number in ASCII only, as strtod reads it, with spaces or tabs allowed after it: "12 "
// gives 12, "12x" is refused. *out is written only on success.
bool textValue(BSTR text, double *out)
{
    if (!text)
        return false;
    std::string ascii;
    for (UINT i = 0, n = SysStringLen(text); i < n; ++i) {
        if (text[i] > 0x7F)
            return false;
        ascii.push_back(static_cast<char>(text[i]));
    }
    const char *begin = ascii.c_str();
    char *end = nullptr;
    // strtod sets errno on a range error but never resets it, so an older ERANGE would otherwise
    // refuse a good number.
    errno = 0;
    const double value = std::strtod(begin, &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    if (end == begin || *end != '\0' || errno == ERANGE)
        return false;
    *out = value;
    return true;
}

BSTR textOf(double value, bool integral)
{
    std::string s = integral ? std::to_string(static_cast<long long>(value)) : std::to_string(value);
    // std::to_string writes six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5", while
    // 100 goes from "100.000000" through "100." to "100". Zeros are cut only where there is a
    // point, so those of a whole number stay.
    if (!integral && s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    // The digits, sign and point are ASCII, so each char widens to one UTF-16 unit.
    std::u16string u(s.begin(), s.end());
    return SysAllocStringLen(u.data(), static_cast<UINT>(u.size()));
}

// The range is tested after rounding, because rounding can leave it: for a 16-bit T, 32767.4 gives
// 32767 but 32767.5 rounds to 32768 and overflows. NaN and infinity count as overflow too, and
// *out is then left alone.
template<typename T>
HRESULT toIntegral(double value, T *out)
{
    // Automation rounds half to even when it narrows a real number to an integer.
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<T>::min())
        || rounded > static_cast<double>(std::numeric_limits<T>::max()))
        return DISP_E_OVERFLOW;
    *out = static_cast<T>(rounded);
    return S_OK;
}

// Follows one level of VT_BYREF into a plain VARIANT copy that shares no ownership.
bool dereference(const VARIANT &source, VARIANT *plain)
{
    VariantInit(plain);
    if (!(source.vt & VT_BYREF)) {
        *plain = source;
        return true;
    }
    if (!source.byref)
        return false;
    const VARTYPE base = source.vt & ~VT_BYREF;
    switch (base) {
    // A variant that is itself by reference is refused, which keeps this to one level.
    case VT_VARIANT: *plain = *source.pvarVal; return !(plain->vt & VT_BYREF);
    case VT_I2: plain->iVal = *source.piVal; break;
    case VT_I4: plain->lVal = *source.plVal; break;
    case VT_R4: plain->fltVal = *source.pfltVal; break;
    case VT_R8: plain->dblVal = *source.pdblVal; break;
    case VT_BOOL: plain->boolVal = *source.pboolVal; break;
    case VT_BSTR: plain->bstrVal = *source.pbstrVal; break;
    case VT_DISPATCH: plain->pdispVal = *source.ppdispVal; break;
    case VT_UNKNOWN: plain->punkVal = *source.ppunkVal; break;
    // Types not listed above are refused by reference even where numericValue reads them by value,
    // VT_I8 for one.
    default: return false;
    }
    plain->vt = base;
    return true;
}

} // namespace

extern "C" {

namespace {

// Holds one counted reference for the thread, or null.
thread_local IErrorInfo *t_errorInfo = nullptr;

} // namespace

HRESULT SetErrorInfo(ULONG, IErrorInfo *info)
{
    // The new object is referenced before the old one is released, so setting the same object
    // again cannot destroy it in between.
    if (info)
        info->AddRef();
    if (t_errorInfo)
        t_errorInfo->Release();
    t_errorInfo = info;
    return S_OK;
}

HRESULT GetErrorInfo(ULONG, IErrorInfo **info)
{
    if (!info)
        return E_INVALIDARG;
    *info = t_errorInfo;
    // The slot's reference passes to the caller, who must release it; a second call finds nothing
    // and returns S_FALSE.
    t_errorInfo = nullptr;
    return *info ? S_OK : S_FALSE;
}

BSTR SysAllocStringLen(const OLECHAR *text, UINT length)
{
    // Keeps the byte count within the 32-bit prefix, and the sum below, with its 6 extra bytes,
    // within a 32-bit size_t.
    if (length > (std::numeric_limits<uint32_t>::max() - 8) / sizeof(OLECHAR))
        return nullptr;
    const size_t bytes = size_t(length) * sizeof(OLECHAR);
    // Three characters take 4 + 6 + 2 = 12 bytes, and the prefix then holds 6, since the final NUL
    // is not counted.
    auto *block = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) + bytes + sizeof(OLECHAR)));
    if (!block)
        return nullptr;
    block[0] = static_cast<uint32_t>(bytes);
    BSTR result = reinterpret_cast<BSTR>(block + 1);
    if (text)
        std::memcpy(result, text, bytes);
    else
        std::memset(result, 0, bytes);
    result[length] = 0;
    return result;
}

// Stops at the first NUL; text with NULs inside it has to go through SysAllocStringLen with its
// length.
BSTR SysAllocString(const OLECHAR *text)
{
    if (!text)
        return nullptr;
    UINT length = 0;
    while (text[length])
        ++length;
    return SysAllocStringLen(text, length);
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(blockOf(text));
}

UINT SysStringLen(BSTR text)
{
    return text ? blockOf(text)[0] / sizeof(OLECHAR) : 0;
}

// Overwrites without releasing anything, so use it only on a variant that is new or owns nothing.
void VariantInit(VARIANTARG *variant)
{
    std::memset(variant, 0, sizeof(*variant));
    variant->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANTARG *variant)
{
    if (!variant)
        return E_INVALIDARG;
    // A by-reference variant merely points at someone else's value, so it is reset without freeing
    // that value.
    if (!(variant->vt & VT_BYREF)) {
        switch (variant->vt) {
        case VT_BSTR:
            SysFreeString(variant->bstrVal);
            break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            // Both interface types are released through punkVal, as IDispatch derives from
            // IUnknown and shares the union's storage.
            if (variant->punkVal)
                variant->punkVal->Release();
            break;
        default:
            if (variant->vt & VT_ARRAY)
                return DISP_E_BADVARTYPE; // no safe arrays cross this boundary
            break;
        }
    }
    VariantInit(variant);
    return S_OK;
}

HRESULT VariantCopy(VARIANTARG *destination, const VARIANTARG *source)
{
    if (!destination || !source)
        return E_INVALIDARG;
    if (destination == source)
        return S_OK;
    if ((source->vt & VT_ARRAY) && !(source->vt & VT_BYREF))
        return DISP_E_BADVARTYPE;
    // The copy is finished before the destination is cleared, so running out of memory leaves the
    // destination as it was. A by-reference source has only its pointer copied. The destination
    // must already be initialised, because its old content is released.
    VARIANT copy = *source;
    if (!(source->vt & VT_BYREF)) {
        if (source->vt == VT_BSTR && source->bstrVal) {
            copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
            if (!copy.bstrVal)
                return E_OUTOFMEMORY;
        } else if ((source->vt == VT_DISPATCH || source->vt == VT_UNKNOWN) && source->punkVal) {
            source->punkVal->AddRef();
        }
    }
    const HRESULT cleared = VariantClear(destination);
    if (FAILED(cleared)) {
        // Gives back the string or reference just acquired for the copy.
        VariantClear(&copy);
        return cleared;
    }
    *destination = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANTARG *destination, const VARIANTARG *source, USHORT, VARTYPE type)
{
    if (!destination || !source)
        return E_INVALIDARG;
    // Borrows the source's string or interface, so it must never be cleared.
    VARIANT plain;
    if (!dereference(*source, &plain))
        return DISP_E_TYPEMISMATCH;
    // Asking for VT_VARIANT only removes the reference. The value is copied in full before the
    // destination is cleared, so source and destination may be the same variant.
    if (plain.vt == type || type == VT_VARIANT) {
        VARIANT copy;
        VariantInit(&copy);
        const HRESULT hr = VariantCopy(&copy, &plain);
        if (FAILED(hr))
            return hr;
        VariantClear(destination);
        *destination = copy;
        return S_OK;
    }

    VARIANT result;
    VariantInit(&result);
    result.vt = type;
    double number = 0;
    const bool haveNumber = numericValue(plain, &number)
                            || (plain.vt == VT_BSTR && textValue(plain.bstrVal, &number));
    HRESULT hr = DISP_E_TYPEMISMATCH;
    switch (type) {
    case VT_I2:
        hr = haveNumber ? toIntegral(number, &result.iVal) : DISP_E_TYPEMISMATCH;
        break;
    case VT_I4:
        hr = haveNumber ? toIntegral(number, &result.lVal) : DISP_E_TYPEMISMATCH;
        break;
    case VT_R4:
        if (haveNumber) {
            hr = std::fabs(number) > std::numeric_limits<float>::max() ? DISP_E_OVERFLOW : S_OK;
            result.fltVal = static_cast<float>(number);
        }
        break;
    case VT_R8:
        if (haveNumber) {
            result.dblVal = number;
            hr = S_OK;
        }
        break;
    case VT_BOOL:
        if (haveNumber) {
            // Text counts by its number: "0" gives false and "2" gives true.
            result.boolVal = number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
            hr = S_OK;
        }
        break;
    case VT_BSTR:
        // Text is not handled here, because a string source already left through the same-type
        // copy above.
        if (numericValue(plain, &number)) {
            result.bstrVal = textOf(number, isInteger(plain.vt) || plain.vt == VT_BOOL);
            hr = result.bstrVal ? S_OK : E_OUTOFMEMORY;
        }
        break;
    case VT_DISPATCH:
        if (plain.vt == VT_UNKNOWN && plain.punkVal) {
            // QueryInterface returns a reference of its own, which the result keeps without
            // another AddRef.
            hr = plain.punkVal->QueryInterface(IID_IDispatch, reinterpret_cast<void **>(&result.pdispVal));
            if (FAILED(hr))
                hr = DISP_E_TYPEMISMATCH;
        } else if (plain.vt == VT_UNKNOWN || plain.vt == VT_EMPTY) {
            result.pdispVal = nullptr;
            hr = S_OK;
        }
        break;
    case VT_UNKNOWN:
        if (plain.vt == VT_DISPATCH) {
            result.punkVal = plain.pdispVal;
            if (result.punkVal)
                result.punkVal->AddRef();
            hr = S_OK;
        }
        break;
    default:
        hr = DISP_E_BADVARTYPE;
        break;
    }
    if (FAILED(hr))
        return hr;
    // Comes last because clearing may free what `plain` borrows when destination and source are
    // one.
    VariantClear(destination);
    *destination = result;
    return S_OK;
}

} // extern "C"
