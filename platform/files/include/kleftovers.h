// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Folders that a run makes for itself (KPrivateFolder) and removes when it ends. A run
// killed outright (SIGKILL, the kernel's out-of-memory killer) cannot remove them; the
// next one that uses the same folder does, once the kernel says their owner is gone.
namespace KLeftovers {

// prefix followed by this process's id and the separator, for a name of its own. The id
// is there for people: it proves nothing, as another process namespace or a later
// process may have the same.
QString ownName(const QString &prefix);

// Removes the folders of `folder` named `prefix`... whose owner's lock can be taken: its
// owner has died. The converter that owner recorded is ended first if it still runs on
// the folder; no other process is touched. Folders of a live owner, without a lock, of
// another user, links and other entries are left alone. Returns the names removed.
QStringList removeOrphans(const QString &folder, const QString &prefix);

} // namespace KLeftovers
