// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kconverterprofile_p.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Starts with a slash because seed() and learn() append it directly to the profile folder's path.
const QString BuildIdPath = QStringLiteral("/user/extensions/buildid");
// An id is a short line, such as "40(Build:2)"; anything else is not taken for one.
constexpr qint64 MaxBuildIdBytes = 256;

// An empty result stands for every failure: a missing, unreadable, empty or overlong file, or one
// with a byte outside printable ASCII.
QByteArray readBuildId(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // One byte beyond the limit is enough to tell a file of 256 bytes, which passes, from a longer
    // one.
    const QByteArray id = file.read(MaxBuildIdBytes + 1);
    if (id.isEmpty() || id.size() > MaxBuildIdBytes)
        return QByteArray();
    for (const char c : id) {
        // A line break (0x0a) is refused too. Bytes from 0x80 up fail whether char is signed or
        // not: they are either negative or above 0x7e.
        if (c < 0x20 || c > 0x7e)
            return QByteArray();
    }
    return id;
}

bool writePrivately(const QString &path, const QByteArray &contents)
{
    // Until commit() succeeds, a file already at the path stays as it was, so a reader never meets
    // half an id.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
           && file.write(contents) == contents.size() && file.commit();
}

} // namespace

KConverterProfile::KConverterProfile(const QString &executable)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // The cache path stays empty here, which turns seed() and learn() into no-ops.
    if (cache.isEmpty() || executable.isEmpty())
        return;
    // Symbolic links are resolved, so different links to one program share a cache file.
    const QByteArray installation = QFileInfo(executable).canonicalFilePath().toUtf8();
    m_strCacheFile = cache + QStringLiteral("/vantile/converter-buildid-")
                     + QString::fromLatin1(QCryptographicHash::hash(installation, QCryptographicHash::Sha256).toHex().left(16));
}

void KConverterProfile::seed(const QString &profileDir)
{
    if (m_strCacheFile.isEmpty())
        return;
    const QByteArray id = readBuildId(m_strCacheFile);
    const QString target = profileDir + BuildIdPath;
    // Remembered only once written; after a failed write, learn() still stores whatever id it
    // finds.
    if (!id.isEmpty() && QDir().mkpath(QFileInfo(target).path()) && writePrivately(target, id))
        m_seededId = id;
}

void KConverterProfile::learn(const QString &profileDir) const
{
    if (m_strCacheFile.isEmpty())
        return;
    const QByteArray id = readBuildId(profileDir + BuildIdPath);
    if (!id.isEmpty() && id != m_seededId && QDir().mkpath(QFileInfo(m_strCacheFile).path()))
        writePrivately(m_strCacheFile, id);
}
