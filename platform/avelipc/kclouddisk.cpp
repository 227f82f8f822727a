// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kclouddisk.h"

#include <khostsettings.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString defaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/vantile-host/clouddisk");
}

bool isInside(const QString &canonicalPath, const QString &canonicalRoot)
{
    return canonicalPath == canonicalRoot || canonicalPath.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace

KCloudDisk::KCloudDisk()
    : KCloudDisk(KHostSettings::value(KHostSettings::CloudDiskDir, defaultRoot()).toString())
{
}

KCloudDisk::KCloudDisk(const QString &strRoot)
    : m_strRoot(strRoot)
{
}

QString KCloudDisk::folder(const QString &cloudPath, bool bCreate) const
{
    // Cloud paths come from the plug-in with either slash; a drive letter counts as absolute.
    QString path = cloudPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (path.startsWith(QLatin1Char('/')) || path.contains(drive))
        return QString();
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral("..")))
        return QString();

    if (m_strRoot.isEmpty() || (bCreate && !QDir().mkpath(m_strRoot)))
        return QString();
    const QString canonicalRoot = QFileInfo(m_strRoot).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return QString();

    // One level at a time, so that a link inside the disk is noticed before anything is
    // created where it points.
    QString current = canonicalRoot;
    for (const QString &part : parts) {
        if (part == QLatin1String("."))
            continue;
        const QString next = current + QLatin1Char('/') + part;
        if (!QFileInfo::exists(next) && !(bCreate && QDir(current).mkdir(part)))
            return QString();
        const QFileInfo info(next);
        current = info.canonicalFilePath();
        if (!info.isDir() || !isInside(current, canonicalRoot))
            return QString();
    }
    return current;
}
