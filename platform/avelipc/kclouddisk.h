// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The local folder that stands in for the user's cloud disk. Requests name folders in it
// by cloud paths; a cloud path never leads outside the disk.
class KCloudDisk
{
public:
    // The folder of the host setting "cloud_disk_dir", else <data>/vantile-host/clouddisk.
    KCloudDisk();
    explicit KCloudDisk(const QString &strRoot);

    QString root() const { return m_strRoot; }

    // The local folder of cloudPath ("a/b", either slash), created when bCreate is set.
    // Empty when cloudPath is absolute, has a ".." part, leads out of the disk through a
    // link, or names a folder that is missing and may not be created.
    QString folder(const QString &cloudPath, bool bCreate) const;

private:
    QString m_strRoot;
};
