// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

#include <QVector>

class QString;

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
    double number(int index, double fallback = 0) const;

    // Takes over a coerced value; VT_EMPTY marks an omitted argument.
    void append(const VARIANT &value);

private:
    QVector<VARIANT> m_values;
};
