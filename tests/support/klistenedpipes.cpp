// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "klistenedpipes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <unistd.h>

namespace KListenedPipes {

// Matches two views under /proc: of() collects the socket inodes among each process's open files,
// then looks them up in that process's socket table and keeps the paths with a known prefix.
// remaining() takes such a list later and tells which files still exist. Call of() while the
// processes live, since their /proc entries go with them.
QStringList of(const QList<qint64> &processes)
{
    QStringList pipes;
    for (const qint64 process : processes) {
        QSet<QByteArray> sockets;
        const QString fds = QStringLiteral("/proc/%1/fd").arg(process);
        for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            // Not Qt's link target, which it makes into a path.
            char target[64];
            const ssize_t length = ::readlink(QFile::encodeName(fds + QLatin1Char('/') + fd).constData(), target, sizeof target);
            // readlink() adds no terminating null and returns -1 on failure, such as for a file
            // closed since the listing; that gives an empty array, which the next check rejects.
            const QByteArray link(target, length > 0 ? int(length) : 0);
            // For "socket:[4711]", mid(8) leaves "4711]" and chopped(1) leaves "4711".
            if (link.startsWith("socket:[") && link.endsWith(']'))
                sockets.insert(link.mid(8).chopped(1));
        }
        QFile table(QStringLiteral("/proc/%1/net/unix").arg(process));
        if (!table.open(QIODevice::ReadOnly))
            continue;
        // Num RefCount Protocol Flags Type St Inode Path
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            // A socket without a path has seven fields and drops out here.
            if (fields.size() < 8 || !sockets.contains(fields[6]))
                continue;
            const QString path = QFile::decodeName(fields[7]);
            if ((path.startsWith(QStringLiteral("/tmp/OSL_PIPE_")) || path.startsWith(QStringLiteral("/var/tmp/OSL_PIPE_")))
                && !pipes.contains(path))
                pipes.append(path);
        }
    }
    return pipes;
}

QStringList remaining(const QStringList &pipes)
{
    QStringList left;
    for (const QString &pipe : pipes) {
        if (QFileInfo::exists(pipe))
            left.append(pipe);
    }
    return left;
}

} // namespace KListenedPipes
