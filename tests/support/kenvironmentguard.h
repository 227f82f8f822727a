// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QVector>

// Sets and unsets environment variables for as long as the guard lives, then puts each
// back as it was (its old value, or unset), so a failing test cannot leak them.
class KEnvironmentGuard
{
public:
    KEnvironmentGuard() = default;
    ~KEnvironmentGuard();

    void set(const char *name, const QByteArray &value);
    void unset(const char *name);

private:
    // Restores process-wide state exactly once.
    Q_DISABLE_COPY(KEnvironmentGuard)

    struct KSavedVariable
    {
        QByteArray name;
        bool bWasSet;
        QByteArray value;
    };

    void save(const char *name);

    QVector<KSavedVariable> m_saved;
};
