// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

#include <QtGlobal>

class QString;

// An automation string allocated for one call and freed when it goes, unless it was
// handed over with release().
class KScopedBstr
{
public:
    KScopedBstr() = default;
    // Null when the text cannot be allocated.
    explicit KScopedBstr(const QString &text);
    ~KScopedBstr();

    KScopedBstr(KScopedBstr &&other) noexcept;
    KScopedBstr &operator=(KScopedBstr &&other) noexcept;

    bool isNull() const { return !m_bstr; }
    BSTR get() const { return m_bstr; }
    // Hands the string over uncleared: its new owner frees it.
    BSTR release();

private:
    Q_DISABLE_COPY(KScopedBstr) // owns the string

    BSTR m_bstr = nullptr;
};
