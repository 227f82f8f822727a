// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kprivatefolder.h"

#include "kfileslog_p.h"
#include "kleftovers.h"
#include "kownerlock_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

KPrivateFolder::KPrivateFolder(const QString &parent, const QString &prefix)
{
    QByteArray pattern = QFile::encodeName(parent + QLatin1Char('/') + KLeftovers::ownName(prefix)
                                           + QString::number(QRandomGenerator::system()->generate(), 36))
                         + "XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        m_strError = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_strPath = QFile::decodeName(pattern);
    // Locked under a draft name, and only then given the name a sweep looks for: a sweep
    // never finds the lock free while this run lives.
    const QByteArray draft = pattern + '/' + OwnerLockDraftName;
    const int lock = ::open(draft.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (lock < 0) {
        m_strError = QString::fromLocal8Bit(std::strerror(errno));
        QDir(m_strPath).removeRecursively();
        m_strPath.clear();
        return;
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0 && ::rename(draft.constData(), (pattern + '/' + OwnerLockName).constData()) == 0) {
        m_nLock = lock;
        return;
    }
    // A file system without locks: the folder serves, and a later run leaves it alone
    // should this one die before removing it.
    qCInfo(lcFiles, "No lock on %s (%s); it is not removed if this run dies", qPrintable(m_strPath),
           std::strerror(errno));
    ::close(lock);
}

KPrivateFolder::~KPrivateFolder()
{
    if (m_strPath.isEmpty())
        return;
    // Removed before the lock goes, so that no sweep takes a folder still being emptied.
    QDir(m_strPath).removeRecursively();
    if (m_nLock >= 0)
        ::close(m_nLock);
}

QString KPrivateFolder::filePath(const QString &name) const
{
    return m_strPath + QLatin1Char('/') + name;
}

void KPrivateFolder::recordConverter(const QString &executable)
{
    if (m_nLock < 0)
        return;
    const QString canonical = QFileInfo(executable).canonicalFilePath();
    const QByteArray line = ConverterLine + QFile::encodeName(canonical.isEmpty() ? executable : canonical) + '\n';
    if (::ftruncate(m_nLock, 0) != 0 || ::pwrite(m_nLock, line.constData(), size_t(line.size()), 0) != line.size())
        qCWarning(lcFiles, "Cannot record the converter of %s: %s", qPrintable(m_strPath), std::strerror(errno));
}
