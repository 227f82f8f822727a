// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "krefusedmembers.h"

#include "khostapplication.h"

#include <QHash>

namespace {

// Automation calls come from the host's GUI thread only.
QHash<QString, QString> g_refused;

} // namespace

namespace KRefusedMembers {

void refuse(const QString &member, const QString &reason)
{
    g_refused.insert(member, reason);
}

void clear()
{
    g_refused.clear();
}

HRESULT check(const QString &member)
{
    const auto found = g_refused.constFind(member);
    if (found == g_refused.constEnd())
        return S_OK;
    KHostApplication::instance().setLastError(*found);
    return E_FAIL;
}

} // namespace KRefusedMembers
