// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

#include <QtGlobal>

class QString;

// A VARIANT that is cleared when it goes, releasing the object or text inside.
class KScopedVariant
{
public:
    KScopedVariant() { VariantInit(&m_variant); }
    ~KScopedVariant() { VariantClear(&m_variant); }

    KScopedVariant(KScopedVariant &&other) noexcept;
    // Clears what this one held before taking over other's value.
    KScopedVariant &operator=(KScopedVariant &&other) noexcept;

    VARIANT *get() { return &m_variant; }
    const VARIANT &value() const { return m_variant; }
    // The object inside when it is a non-null VT_DISPATCH, else null; still owned here.
    IDispatch *dispatch() const;
    // Hands the value over uncleared and leaves VT_EMPTY: its new owner clears it.
    VARIANT release();

    static KScopedVariant integer(LONG value);
    static KScopedVariant boolean(bool value);
    // A BSTR for one call; VT_ERROR with E_OUTOFMEMORY if it cannot be allocated.
    static KScopedVariant text(const QString &value);

private:
    Q_DISABLE_COPY(KScopedVariant) // owns what the VARIANT holds

    VARIANT m_variant;
};
