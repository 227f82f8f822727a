// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

// The pipe files under /tmp and /var/tmp that processes listen on, as the system sees
// them: the sockets among their open files, found by inode in the socket table of their
// own network namespace. Tells the pipes of a converter run apart from those of other
// runs on the machine without knowing how the converter names them.
namespace KListenedPipes {

QStringList of(const QList<qint64> &processes);
// Those of `pipes` that are still there.
QStringList remaining(const QStringList &pipes);

} // namespace KListenedPipes
