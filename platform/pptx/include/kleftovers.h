// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Files and folders that a run makes for itself and removes when it ends, named so that
// a later run can tell them and their owner: "<prefix><process id>-<anything>". A run
// killed outright (SIGKILL, the kernel's out-of-memory killer) cannot remove them;
// the next one that uses the same folder does.
namespace KLeftovers {

// prefix followed by this process's id and the separator, for a name of its own.
QString ownName(const QString &prefix);

// Removes the entries of `folder` named by ownName() for a process that no longer runs,
// after ending the processes still running on them (a converter outlives the run it
// was started by). Entries of a running owner, of another user, or of any other name
// are left alone.
void removeOrphans(const QString &folder, const QString &prefix);

} // namespace KLeftovers
