// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kleftovers.h"

#include "kfileslog_p.h"
#include "kownerlock_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock of a folder whose owner has died, taken and open; -1 while the owner lives,
// or where the folder has no lock of a kind this run can judge.
int takeDeadOwnersLock(int folder)
{
    const int lock = ::openat(folder, OwnerLockName, O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (lock < 0)
        return -1;
    struct stat status;
    if (::fstat(lock, &status) == 0 && S_ISREG(status.st_mode) && ::flock(lock, LOCK_EX | LOCK_NB) == 0)
        return lock;
    ::close(lock);
    return -1;
}

// The converter program the dead owner recorded in its lock; empty for none.
QByteArray recordedConverter(int lock)
{
    char text[4096];
    const ssize_t size = ::pread(lock, text, sizeof text, 0);
    const QByteArray line = size > 0 ? QByteArray(text, int(size)).split('\n').first() : QByteArray();
    return line.startsWith(ConverterLine) ? line.mid(int(sizeof ConverterLine) - 1) : QByteArray();
}

QByteArray processFile(const QString &id, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(id, QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A process of that converter: its program is one of the converter's installation (its
// launcher hands over to the office program beside it), and its environment names the
// folder, where the owner put its temporary files.
bool isConverterOn(const QString &id, const QByteArray &converter, const QByteArray &folder)
{
    char program[4096];
    const ssize_t size = ::readlink(QFile::encodeName(QStringLiteral("/proc/%1/exe").arg(id)).constData(), program,
                                    sizeof program);
    if (size <= 0 || size == ssize_t(sizeof program))
        return false;
    const QByteArray executable(program, int(size));
    const int slash = converter.lastIndexOf('/');
    if (slash < 0 || !executable.startsWith(converter.left(slash + 1)) || executable.indexOf('/', slash + 1) >= 0)
        return false;
    for (const QByteArray &variable : processFile(id, "environ").split('\0')) {
        const int equals = variable.indexOf('=');
        const QByteArray value = variable.mid(equals + 1);
        if (equals > 0 && (value == folder || value.startsWith(folder + '/')))
            return true;
    }
    return false;
}

void endConverterOn(const QString &path, const QByteArray &converter)
{
    const QByteArray folder = QFile::encodeName(path);
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &id : ids) {
        bool isNumber = false;
        const qint64 number = id.toLongLong(&isNumber);
        if (isNumber && number != QCoreApplication::applicationPid() && isConverterOn(id, converter, folder)) {
            qCInfo(lcFiles, "Ending process %s, the converter left running on %s", qPrintable(id), qPrintable(path));
            ::kill(pid_t(number), SIGKILL);
        }
    }
}

} // namespace

namespace KLeftovers {

QString ownName(const QString &prefix)
{
    return prefix + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
}

QStringList removeOrphans(const QString &folder, const QString &prefix)
{
    QStringList removed;
    const QDir dir(folder);
    const QStringList names = dir.entryList({prefix + QLatin1Char('*')},
                                            QDir::Dirs | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        const int entry = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (entry < 0)
            continue;
        struct stat status;
        const int lock = ::fstat(entry, &status) == 0 && status.st_uid == ::getuid() ? takeDeadOwnersLock(entry) : -1;
        ::close(entry);
        if (lock < 0)
            continue;
        const QByteArray converter = recordedConverter(lock);
        if (!converter.isEmpty())
            endConverterOn(path, converter);
        QDir(path).removeRecursively();
        ::close(lock);
        removed.append(name);
        qCInfo(lcFiles, "Removed %s, left by a run that has ended", qPrintable(path));
    }
    return removed;
}

} // namespace KLeftovers
