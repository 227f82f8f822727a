// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// What keeps a folder from taking an export, found before any slide is drawn.
enum class KFolderProblem { None, NoFolder, NotWhole, Missing, NotAFolder, NotWritable, NoRoom };

// Whether `directory` can take the export of a deck of `slideCount` slides: it is a
// whole path (a part of one would lead wherever the host runs), it exists,
// is a folder, takes a new file (tried, and removed again) and has room for an
// estimate of the output and its temporary picture.
KFolderProblem checkExportFolder(const QString &directory, int slideCount);

// The free bytes of the volume of a folder: the system's answer, unless a test has
// put its own in place. An empty probe puts the system's back.
using KFreeSpaceProbe = std::function<qint64(const QString &directory)>;
void setFreeSpaceProbe(const KFreeSpaceProbe &probe);
