// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "karguments.h"

#include <QString>

// Keeps a list of VARIANT arguments, read by 0-based index and exact type, and clears them all on
// destruction. An argument that is missing, VT_EMPTY or of another type yields the fallback, or a
// null string from text().
KArguments::~KArguments()
{
    for (VARIANT &value : m_values)
        VariantClear(&value);
}

bool KArguments::has(int index) const
{
    return index >= 0 && index < m_values.size() && m_values[index].vt != VT_EMPTY;
}

LONG KArguments::integer(int index, LONG fallback) const
{
    // Nothing is converted: a VT_R8 holding 2.0 gives the fallback here, not 2.
    return has(index) && m_values[index].vt == VT_I4 ? m_values[index].lVal : fallback;
}

bool KArguments::boolean(int index, bool fallback) const
{
    return has(index) && m_values[index].vt == VT_BOOL ? m_values[index].boolVal != VARIANT_FALSE
                                                       : fallback;
}

QString KArguments::text(int index) const
{
    if (!has(index) || m_values[index].vt != VT_BSTR || !m_values[index].bstrVal)
        return QString();
    // The length comes from the BSTR itself, so an embedded null character does not cut the text
    // short.
    return QString::fromUtf16(m_values[index].bstrVal, int(SysStringLen(m_values[index].bstrVal)));
}

double KArguments::number(int index, double fallback) const
{
    return has(index) && m_values[index].vt == VT_R8 ? m_values[index].dblVal : fallback;
}

void KArguments::append(const VARIANT &value)
{
    // Copies the struct, not what it points to; the destructor frees that, so the caller must not
    // clear its own VARIANT too.
    m_values.append(value);
}
