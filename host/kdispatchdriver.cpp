// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdispatchdriver.h"

#include <utility>
#include <vector>

// Calls members of an automation object by name. Each public call ends in invoke, which has lookUp
// turn the name into an id and then calls the object; the typed getters fetch a VARIANT through
// getProperty and convert it. On a null driver lookUp fails with E_POINTER, so callers get a code
// instead of a crash. When the object raises an exception, invoke keeps its description for
// lastErrorText and returns the code it carries.
KDispatchDriver::KDispatchDriver(KComPtr<IDispatch> object)
    : m_pDispatch(std::move(object))
{
}

HRESULT KDispatchDriver::lookUp(const QString &name, DISPID *id) const
{
    if (!m_pDispatch)
        return E_POINTER;
    // The host only reads the name during the call, so the QString's own buffer serves.
    LPOLESTR names[] = {const_cast<LPOLESTR>(reinterpret_cast<LPCOLESTR>(name.utf16()))};
    return m_pDispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, id);
}

HRESULT KDispatchDriver::invoke(const QString &name, WORD flags, DISPPARAMS *params, VARIANT *result)
{
    DISPID id = DISPID_UNKNOWN;
    HRESULT hr = lookUp(name, &id);
    if (FAILED(hr))
        return hr;
    EXCEPINFO exception = {};
    hr = m_pDispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, params, result, &exception, nullptr);
    // Only DISP_E_EXCEPTION comes with a filled exception record. After other failures there are
    // no words from the host, so older ones are cleared; a success leaves them.
    if (hr != DISP_E_EXCEPTION) {
        if (FAILED(hr))
            m_strLastErrorText.clear();
        return hr;
    }
    // An object may put off filling in the texts until asked, so this has to come before they are
    // read.
    if (exception.pfnDeferredFillIn)
        exception.pfnDeferredFillIn(&exception);
    m_strLastErrorText = exception.bstrDescription ? QString::fromUtf16(exception.bstrDescription) : QString();
    // The three strings belong to the caller once Invoke returns. The description was copied
    // above, and SysFreeString accepts null.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    // Callers tell failures apart by their codes (a taken file name), which the
    // exception carries.
    return FAILED(exception.scode) ? exception.scode : hr;
}

HRESULT KDispatchDriver::getProperty(const QString &name, VARIANT *result)
{
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    return invoke(name, DISPATCH_PROPERTYGET, &none, result);
}

HRESULT KDispatchDriver::getIntProperty(const QString &name, int *out)
{
    KScopedVariant result;
    HRESULT hr = getProperty(name, result.get());
    if (FAILED(hr))
        return hr;
    // A host may answer with a short, a double or a text of digits: coerced as automation
    // coerces, and refused when it is no number at all.
    KScopedVariant integer;
    // A text "12" becomes 12. `out` is written only after this succeeds, so a caller's default
    // survives a failure.
    hr = VariantChangeType(integer.get(), result.get(), 0, VT_I4);
    if (FAILED(hr))
        return hr;
    *out = integer.value().lVal;
    return S_OK;
}

HRESULT KDispatchDriver::getVariantProperty(const QString &name, VARIANT *out)
{
    return getProperty(name, out);
}

HRESULT KDispatchDriver::getDispatchProperty(const QString &name, KDispatchDriver *out)
{
    *out = KDispatchDriver();
    KScopedVariant result;
    const HRESULT hr = getProperty(name, result.get());
    if (FAILED(hr))
        return hr;
    // The variant still owns this object, hence the additional reference taken by shared() below.
    IDispatch *object = result.dispatch();
    if (!object)
        return E_NOINTERFACE;
    *out = KDispatchDriver(KComPtr<IDispatch>::shared(object));
    return S_OK;
}

HRESULT KDispatchDriver::getStringProperty(const QString &name, QString *out)
{
    KScopedVariant result;
    const HRESULT hr = getProperty(name, result.get());
    if (FAILED(hr))
        return hr;
    // Unlike getIntProperty this does not coerce: a number is refused, and so is a null string.
    if (result.value().vt != VT_BSTR || !result.value().bstrVal)
        return E_NOTIMPL;
    *out = QString::fromUtf16(result.value().bstrVal);
    return S_OK;
}

HRESULT KDispatchDriver::invokeMethod(const QString &name, VARIANT *result)
{
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    return invoke(name, DISPATCH_METHOD, &none, result);
}

HRESULT KDispatchDriver::invokeMethod1(const QString &name, VARIANT *argument, VARIANT *result)
{
    // A single argument needs no reversing, so the caller's VARIANT is passed directly, without a
    // copy.
    DISPPARAMS params = {argument, nullptr, 1, 0};
    return invoke(name, DISPATCH_METHOD, &params, result);
}

HRESULT KDispatchDriver::invokeMethodN(const QString &name, VARIANT *arguments, int count,
                                       VARIANT *result)
{
    if (count < 0 || (count > 0 && !arguments))
        return E_INVALIDARG;
    // Automation expects the arguments last first: for (a, b, c) the array holds c, b, a. Copies
    // are used so that the caller's array keeps its order and values.
    std::vector<VARIANT> reversed(static_cast<size_t>(count));
    HRESULT hr = S_OK;
    for (int i = 0; i < count; ++i) {
        // Every element is initialised, even after a copy has failed, because the loop at the end
        // clears them all.
        VariantInit(&reversed[size_t(i)]);
        if (SUCCEEDED(hr))
            hr = VariantCopy(&reversed[size_t(i)], &arguments[count - 1 - i]);
    }
    // With an incomplete set of arguments the method is not called, and the copy's error is
    // returned.
    if (SUCCEEDED(hr)) {
        DISPPARAMS params = {reversed.data(), nullptr, UINT(count), 0};
        hr = invoke(name, DISPATCH_METHOD, &params, result);
    }
    for (VARIANT &copy : reversed)
        VariantClear(&copy);
    return hr;
}

HRESULT KDispatchDriver::putProperty(const QString &name, VARIANT *value)
{
    // Automation wants the new value of a property passed as a named argument with this id; it has
    // to stay in place until Invoke returns.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {value, &named, 1, 1};
    const VARTYPE type = value->vt;
    const bool byReference = type == VT_UNKNOWN || type == VT_DISPATCH || (type & VT_ARRAY)
                             || (type & VT_BYREF);
    // Objects, arrays and by-reference values are first offered as a reference. If the object
    // refuses, the plain assignment below is tried, and its result is what the caller sees.
    if (byReference) {
        const HRESULT hr = invoke(name, DISPATCH_PROPERTYPUTREF, &params, nullptr);
        if (SUCCEEDED(hr))
            return hr;
    }
    return invoke(name, DISPATCH_PROPERTYPUT, &params, nullptr);
}
