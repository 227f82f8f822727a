// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kscopedvariant.h"

#include "kscopedbstr.h"

// Moves, reads and builds VARIANTs that have one owner each. Ownership passes through release(),
// which empties the source, so two wrappers never clear the same value; the factories fill a fresh
// variant by setting the type tag and its matching union field together.
KScopedVariant::KScopedVariant(KScopedVariant &&other) noexcept
    : m_variant(other.release())
{
}

KScopedVariant &KScopedVariant::operator=(KScopedVariant &&other) noexcept
{
    // Without this check a self-move would clear the value and then take it back.
    if (this != &other) {
        VariantClear(&m_variant);
        m_variant = other.release();
    }
    return *this;
}

IDispatch *KScopedVariant::dispatch() const
{
    return m_variant.vt == VT_DISPATCH ? m_variant.pdispVal : nullptr;
}

VARIANT KScopedVariant::release()
{
    const VARIANT value = m_variant;
    // VariantInit only resets the tag and frees nothing, so the copy stays valid.
    VariantInit(&m_variant);
    return value;
}

KScopedVariant KScopedVariant::integer(LONG value)
{
    KScopedVariant variant;
    variant.m_variant.vt = VT_I4;
    variant.m_variant.lVal = value;
    return variant;
}

KScopedVariant KScopedVariant::boolean(bool value)
{
    KScopedVariant variant;
    variant.m_variant.vt = VT_BOOL;
    variant.m_variant.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return variant;
}

KScopedVariant KScopedVariant::text(const QString &value)
{
    KScopedVariant variant;
    KScopedBstr text(value);
    if (text.isNull()) {
        variant.m_variant.vt = VT_ERROR;
        variant.m_variant.scode = E_OUTOFMEMORY;
    } else {
        variant.m_variant.vt = VT_BSTR;
        variant.m_variant.bstrVal = text.release();
    }
    return variant;
}
