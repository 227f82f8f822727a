// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kexportfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace {

// A generous picture of a slide, and room for the one temporary picture beside it.
constexpr qint64 EstimatedBytesPerSlide = 512 * 1024;
constexpr qint64 TemporaryPictureBytes = 16 * 1024 * 1024;

KFreeSpaceProbe &replacement()
{
    static KFreeSpaceProbe probe;
    return probe;
}

qint64 freeBytes(const QString &directory)
{
    if (replacement())
        return replacement()(directory);
    return QStorageInfo(directory).bytesAvailable();
}

// The permission bits say too little (root, read-only mounts, /proc): only a file
// that was made tells that one can be.
bool takesNewFiles(const QString &directory)
{
    QTemporaryFile probe(QDir(directory).filePath(QStringLiteral(".vantile-XXXXXX")));
    return probe.open();
}

} // namespace

KFolderProblem checkExportFolder(const QString &directory, int slideCount)
{
    if (directory.isEmpty())
        return KFolderProblem::NoFolder;
    if (QDir::isRelativePath(directory))
        return KFolderProblem::NotWhole;
    const QFileInfo folder(directory);
    if (!folder.exists())
        return KFolderProblem::Missing;
    if (!folder.isDir())
        return KFolderProblem::NotAFolder;
    if (!takesNewFiles(directory))
        return KFolderProblem::NotWritable;
    const qint64 needed = qMax(slideCount, 0) * EstimatedBytesPerSlide + TemporaryPictureBytes;
    const qint64 available = freeBytes(directory);
    // A volume that cannot tell its free space (-1) is not held against the user.
    if (available >= 0 && available < needed)
        return KFolderProblem::NoRoom;
    return KFolderProblem::None;
}

void setFreeSpaceProbe(const KFreeSpaceProbe &probe)
{
    replacement() = probe;
}
