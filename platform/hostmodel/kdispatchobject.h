// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "karguments.h"
#include "kcallfailure.h"
#include "kdispatchcheck.h"
#include "kdispatchtable.h"

#include <kcomobject.h>
#include <kinvocationlog.h>
#include <krefusedmembers.h>

#include <QString>

// IDispatch over a member table: T provides `static const KDispatchTable<T> &dispatchTable()`.
template<typename T>
class KDispatchObject : public IDispatch, protected KComObject
{
public:
    HRESULT QueryInterface(REFIID riid, void **object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // Both interfaces get the same pointer, since COM clients compare IUnknown pointers to
        // tell whether two objects are one. A pointer from findInterface goes out unchanged as
        // void, so an override must cast it to the requested interface itself.
        if (riid == IID_IUnknown || riid == IID_IDispatch)
            *object = static_cast<IDispatch *>(this);
        else
            *object = findInterface(riid);
        if (!*object)
            return E_NOINTERFACE;
        // The caller's reference is added here on either path; a findInterface that added its own
        // would leave one too many.
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return addReference(); }
    ULONG Release() override { return releaseReference(); }

    HRESULT GetTypeInfoCount(UINT *count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo **typeInfo) override
    {
        if (typeInfo)
            *typeInfo = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR *names, UINT count, LCID, DISPID *ids) override
    {
        if (riid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        if (!names || !ids || count == 0)
            return E_INVALIDARG;
        HRESULT hr = S_OK;
        // Goes on after an unknown name so that every id is filled: SaveAs with one parameter name
        // yields its id, DISPID_UNKNOWN and DISP_E_UNKNOWNNAME.
        for (UINT i = 0; i < count; ++i) {
            // Only the member name is looked up here; named parameters are not offered.
            ids[i] = names[i] && i == 0 ? T::dispatchTable().find(QString::fromUtf16(names[i]))
                                        : DISPID_UNKNOWN;
            if (ids[i] == DISPID_UNKNOWN)
                hr = DISP_E_UNKNOWNNAME;
        }
        return hr;
    }
    HRESULT Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                   EXCEPINFO *exception, UINT *argumentError) override
    {
        // Must come before the member runs, or a reason left by an earlier call could be reported
        // for this one.
        const QString previousError = KCallFailure::begin();
        return KCallFailure::describe(invokeMember(id, riid, flags, params, result, argumentError), exception,
                                      previousError);
    }

protected:
    KDispatchObject() = default;
    ~KDispatchObject() override = default;
    // Further interfaces a class answers QueryInterface for; null for none.
    virtual void *findInterface(REFIID) { return nullptr; }

private:
    HRESULT invokeMember(DISPID id, REFIID riid, WORD flags, DISPPARAMS *params, VARIANT *result,
                         UINT *argumentError)
    {
        if (riid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        const auto *member = T::dispatchTable().member(id);
        if (!member)
            return DISP_E_MEMBERNOTFOUND;
        static DISPPARAMS noArguments = {nullptr, nullptr, 0, 0};
        const DISPPARAMS &call = params ? *params : noArguments;
        if (call.cArgs > 0 && !call.rgvarg)
            return E_INVALIDARG;
        // Logged ahead of the refusal and argument checks, so refused calls and ones with bad
        // arguments show up too.
        KInvocationLog::record(member->strName, flags, call);
        if (FAILED(KRefusedMembers::check(member->strName)))
            return E_FAIL;
        // Holds only while T derives from KDispatchObject of T itself.
        T *self = static_cast<T *>(this);

        VARIANT value;
        VariantInit(&value);
        HRESULT hr = DISP_E_MEMBERNOTFOUND;
        if (KDispatchCheck::isPutCall(flags)) {
            // Objects are assigned by reference and plain values by value: a VT_DISPATCH member
            // accepts DISPATCH_PROPERTYPUTREF alone, a VT_BSTR one needs DISPATCH_PROPERTYPUT.
            // Nothing is coerced before this check, so the early return leaves nothing to clear.
            const bool byReference = !(flags & DISPATCH_PROPERTYPUT);
            const bool objectValue = member->putType == VT_DISPATCH || member->putType == VT_UNKNOWN;
            if (!member->put || byReference != objectValue)
                return DISP_E_MEMBERNOTFOUND;
            hr = KDispatchCheck::coercePut(call, member->putType, &value, argumentError);
            if (SUCCEEDED(hr))
                hr = (self->*(member->put))(value);
            // The coerced value ends with the call, so a setter that keeps a string or object
            // needs its own copy or reference.
            VariantClear(&value);
            return hr;
        }
        // Comes after the put branch because a property put carries DISPID_PROPERTYPUT as a named
        // argument and would be turned away here.
        if (call.cNamedArgs > 0)
            return DISP_E_NONAMEDARGS;
        // Clients may set the method and get flags together; a method is then tried first. With
        // neither matching, hr is still DISP_E_MEMBERNOTFOUND.
        if (member->method && (flags & DISPATCH_METHOD)) {
            KArguments arguments;
            hr = KDispatchCheck::coerce(call, member->parameterTypes, member->nRequired, &arguments,
                                        argumentError);
            if (SUCCEEDED(hr))
                hr = (self->*(member->method))(arguments, &value);
        } else if (member->get && (flags & DISPATCH_PROPERTYGET)) {
            hr = call.cArgs == 0 ? (self->*(member->get))(&value) : DISP_E_BADPARAMCOUNT;
        }
        // A plain struct copy moves ownership, so value must not be cleared after it. On failure,
        // or when no result is wanted, whatever the member stored is released here.
        if (SUCCEEDED(hr) && result)
            *result = value; // the caller takes over the result
        else
            VariantClear(&value);
        return hr;
    }
};
