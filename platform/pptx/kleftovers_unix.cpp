// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kleftovers.h"

#include "kpptxlog_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Clears away files and folders that a process which no longer runs has left behind. The owner's
// process id is part of the name: ownName() puts it between the prefix and a '-', and
// removeOrphans() reads it back from each entry and skips those whose process still exists. Before
// a folder goes, processes that still refer to it are killed.
bool isRunning(qint64 id)
{
    // EPERM: it runs, as another user.
    return ::kill(pid_t(id), 0) == 0 || errno != ESRCH;
}

// Processes whose command line or environment names `path`: a converter names its
// private profile there, and all it starts inherits TMPDIR in that folder.
void endProcessesOn(const QString &path)
{
    // The closing '/' keeps a folder named "x-1" from matching processes that work in "x-12".
    const QByteArray needle = QFile::encodeName(path) + '/';
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : ids) {
        bool isNumber = false;
        const qint64 id = name.toLongLong(&isNumber);
        if (!isNumber || id == QCoreApplication::applicationPid())
            continue;
        for (const char *what : {"cmdline", "environ"}) {
            QFile names(QStringLiteral("/proc/%1/%2").arg(id).arg(QLatin1String(what)));
            if (names.open(QIODevice::ReadOnly) && names.readAll().contains(needle)) {
                ::kill(pid_t(id), SIGKILL);
                break;
            }
        }
    }
}

} // namespace

namespace KLeftovers {

QString ownName(const QString &prefix)
{
    return prefix + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
}

void removeOrphans(const QString &folder, const QString &prefix)
{
    // With the prefix "ab-" the entry "ab-4711-x" yields 4711; without digits and a '-' after the
    // prefix an entry is left alone.
    const QRegularExpression owned(QLatin1Char('^') + QRegularExpression::escape(prefix) + QStringLiteral("([0-9]+)-"));
    const QDir dir(folder);
    const QStringList names = dir.entryList({prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = owned.match(name);
        struct stat status;
        const QString path = dir.filePath(name);
        // lstat() looks at a link itself, not at its target, so a link is judged by its own owner
        // and removed as a plain file.
        if (!match.hasMatch() || isRunning(match.captured(1).toLongLong())
            || ::lstat(QFile::encodeName(path).constData(), &status) != 0 || status.st_uid != ::getuid())
            continue;
        if (S_ISDIR(status.st_mode)) {
            // Killed first, since a live process could go on writing files into the folder while
            // it is being emptied.
            endProcessesOn(path);
            QDir(path).removeRecursively();
        } else {
            QFile::remove(path);
        }
        qCInfo(lcPptx, "Removed %s, left by process %s", qPrintable(path), qPrintable(match.captured(1)));
    }
}

} // namespace KLeftovers
