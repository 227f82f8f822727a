// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kcomobject.h"
#include "kinvocationlog.h"

#include <QString>
#include <QVector>

#include <initializer_list>

// The positional arguments of one call, first argument first, each already coerced
// to the type its member declares. Omitted optional arguments are absent.
class KArguments
{
public:
    KArguments() = default;
    ~KArguments();
    KArguments(const KArguments &) = delete; // owns the coerced VARIANTs
    KArguments &operator=(const KArguments &) = delete;

    bool has(int index) const;
    LONG integer(int index, LONG fallback = 0) const;
    bool boolean(int index, bool fallback = false) const;
    QString text(int index) const;

    // Takes over a coerced value; VT_EMPTY marks an omitted argument.
    void append(const VARIANT &value);

private:
    QVector<VARIANT> m_values;
};

// Fills a result VARIANT; each takes over what it is given.
HRESULT returnObject(IDispatch *object, VARIANT *result);
HRESULT returnText(const QString &text, VARIANT *result);
HRESULT returnInteger(LONG value, VARIANT *result);
HRESULT returnBoolean(bool value, VARIANT *result);
HRESULT returnSingle(float value, VARIANT *result);

// The members an automation class offers, by name; DISPIDs are positions in the table.
template<typename T>
class KDispatchTable
{
public:
    using Getter = HRESULT (T::*)(VARIANT *result);
    using Putter = HRESULT (T::*)(const VARIANT &value);
    using Method = HRESULT (T::*)(const KArguments &arguments, VARIANT *result);

    struct Member
    {
        QString strName;
        Getter get = nullptr;
        Putter put = nullptr;
        VARTYPE putType = VT_EMPTY;
        Method method = nullptr;
        QVector<VARTYPE> parameterTypes;
        int nRequired = 0;
    };

    KDispatchTable &property(const char *name, Getter get, Putter put = nullptr,
                             VARTYPE putType = VT_EMPTY)
    {
        Member member;
        member.strName = QString::fromLatin1(name);
        member.get = get;
        member.put = put;
        member.putType = putType;
        m_members.append(member);
        return *this;
    }

    // The first `required` parameters must be given; the rest may be omitted.
    KDispatchTable &method(const char *name, Method method,
                           std::initializer_list<VARTYPE> parameterTypes = {}, int required = -1)
    {
        Member member;
        member.strName = QString::fromLatin1(name);
        member.method = method;
        member.parameterTypes = QVector<VARTYPE>(parameterTypes);
        member.nRequired = required < 0 ? member.parameterTypes.size() : required;
        m_members.append(member);
        return *this;
    }

    DISPID find(const QString &name) const
    {
        for (int i = 0; i < m_members.size(); ++i) {
            // Automation names are not case-sensitive.
            if (m_members[i].strName.compare(name, Qt::CaseInsensitive) == 0)
                return i + 1;
        }
        return DISPID_UNKNOWN;
    }

    const Member *member(DISPID id) const
    {
        return id >= 1 && id <= m_members.size() ? &m_members[id - 1] : nullptr;
    }

private:
    QVector<Member> m_members;
};

namespace KDispatchCheck {
// Checks the call kind and argument list against a member and coerces the arguments.
HRESULT coerce(const DISPPARAMS &params, const QVector<VARTYPE> &types, int required,
               KArguments *arguments, UINT *argumentError);
HRESULT coercePut(const DISPPARAMS &params, VARTYPE type, VARIANT *value, UINT *argumentError);
bool isPutCall(WORD flags);
} // namespace KDispatchCheck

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
        if (riid == IID_IUnknown || riid == IID_IDispatch)
            *object = static_cast<IDispatch *>(this);
        else
            *object = findInterface(riid);
        if (!*object)
            return E_NOINTERFACE;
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
                   EXCEPINFO *, UINT *argumentError) override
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
        KInvocationLog::record(member->strName, flags, call);
        T *self = static_cast<T *>(this);

        VARIANT value;
        VariantInit(&value);
        HRESULT hr = DISP_E_MEMBERNOTFOUND;
        if (KDispatchCheck::isPutCall(flags)) {
            const bool byReference = !(flags & DISPATCH_PROPERTYPUT);
            const bool objectValue = member->putType == VT_DISPATCH || member->putType == VT_UNKNOWN;
            if (!member->put || byReference != objectValue)
                return DISP_E_MEMBERNOTFOUND;
            hr = KDispatchCheck::coercePut(call, member->putType, &value, argumentError);
            if (SUCCEEDED(hr))
                hr = (self->*(member->put))(value);
            VariantClear(&value);
            return hr;
        }
        if (call.cNamedArgs > 0)
            return DISP_E_NONAMEDARGS;
        if (member->method && (flags & DISPATCH_METHOD)) {
            KArguments arguments;
            hr = KDispatchCheck::coerce(call, member->parameterTypes, member->nRequired, &arguments,
                                        argumentError);
            if (SUCCEEDED(hr))
                hr = (self->*(member->method))(arguments, &value);
        } else if (member->get && (flags & DISPATCH_PROPERTYGET)) {
            hr = call.cArgs == 0 ? (self->*(member->get))(&value) : DISP_E_BADPARAMCOUNT;
        }
        if (SUCCEEDED(hr) && result)
            *result = value; // the caller takes over the result
        else
            VariantClear(&value);
        return hr;
    }

protected:
    KDispatchObject() = default;
    ~KDispatchObject() override = default;
    // Further interfaces a class answers QueryInterface for; null for none.
    virtual void *findInterface(REFIID) { return nullptr; }
};
