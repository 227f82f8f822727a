// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A folder of this run's own, "<parent>/<prefix><process id>-<random>", made private to
// its user and removed with everything in it when the object goes. It carries a lock that
// this run holds for as long as the folder lives, so that KLeftovers::removeOrphans()
// removes it only once this run has died, however it died and wherever it ran.
class KPrivateFolder
{
public:
    KPrivateFolder(const QString &parent, const QString &prefix);
    ~KPrivateFolder();

    bool isValid() const { return !m_strPath.isEmpty(); }
    QString errorString() const { return m_strError; }
    QString path() const { return m_strPath; }
    QString filePath(const QString &name) const;

    // Records the program of the converter this run starts on the folder (its temporary
    // files there), so that a later run may end that converter, and only it, if this run
    // is ended outright and leaves the converter running.
    void recordConverter(const QString &executable);

private:
    QString m_strPath;
    QString m_strError;
    int m_nLock = -1;

    Q_DISABLE_COPY(KPrivateFolder) // owns the folder and the lock on it
};
