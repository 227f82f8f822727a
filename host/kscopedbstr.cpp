// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kscopedbstr.h"

#include <QString>

#include <utility>

KScopedBstr::KScopedBstr(const QString &text)
    // By length: a text may hold a NUL, which would end a string allocated by its terminator.
    : m_bstr(SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()), UINT(text.size())))
{
}

KScopedBstr::~KScopedBstr()
{
    SysFreeString(m_bstr);
}

KScopedBstr::KScopedBstr(KScopedBstr &&other) noexcept
    : m_bstr(other.release())
{
}

KScopedBstr &KScopedBstr::operator=(KScopedBstr &&other) noexcept
{
    if (this != &other) {
        SysFreeString(m_bstr);
        m_bstr = other.release();
    }
    return *this;
}

BSTR KScopedBstr::release()
{
    return std::exchange(m_bstr, nullptr);
}
