// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kenvironmentguard.h"

#include <QtGlobal>

KEnvironmentGuard::~KEnvironmentGuard()
{
    // Last change first, so a variable changed twice ends as it was before the first.
    for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
        if (it->bWasSet)
            qputenv(it->name.constData(), it->value);
        else
            qunsetenv(it->name.constData());
    }
}

void KEnvironmentGuard::set(const char *name, const QByteArray &value)
{
    save(name);
    qputenv(name, value);
}

void KEnvironmentGuard::unset(const char *name)
{
    save(name);
    qunsetenv(name);
}

void KEnvironmentGuard::save(const char *name)
{
    m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
}
