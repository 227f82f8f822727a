// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "karguments.h"

#include <QString>
#include <QVector>

#include <initializer_list>

// The members an automation class offers, by name; DISPIDs are positions in the table.
template<typename T>
class KDispatchTable
{
public:
    using Getter = HRESULT (T::*)(VARIANT *result);
    using Putter = HRESULT (T::*)(const VARIANT &value);
    using Method = HRESULT (T::*)(const KArguments &arguments, VARIANT *result);

    // An entry is either a property, with get and perhaps put, or a method; invokeMember picks its
    // branch by which pointers are set.
    struct Member
    {
        QString strName;
        Getter get = nullptr;
        Putter put = nullptr;
        // VT_DISPATCH or VT_UNKNOWN here makes the property one that is set by reference.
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
        // Appending fixes the DISPID: the third entry added gets 3, so putting one in earlier
        // shifts the ids after it.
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
        // With VT_BSTR and VT_I4 as types, the default -1 makes both required, while 1 leaves the
        // VT_I4 optional.
        member.nRequired = required < 0 ? member.parameterTypes.size() : required;
        m_members.append(member);
        return *this;
    }

    // Ids start at 1, since 0 is DISPID_VALUE, the default member. Of two entries with the same
    // name the first wins.
    DISPID find(const QString &name) const
    {
        for (int i = 0; i < m_members.size(); ++i) {
            // Automation names are not case-sensitive.
            if (m_members[i].strName.compare(name, Qt::CaseInsensitive) == 0)
                return i + 1;
        }
        return DISPID_UNKNOWN;
    }

    // The pointer goes into the vector, so it holds only while no entry is added.
    const Member *member(DISPID id) const
    {
        return id >= 1 && id <= m_members.size() ? &m_members[id - 1] : nullptr;
    }

private:
    QVector<Member> m_members;
};
