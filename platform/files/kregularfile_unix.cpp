// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kregularfile.h"

#include "kfilenamebytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Worded to follow "it is" in the reason, as in "it is a FIFO, not a regular file".
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a file");
}

} // namespace

int openRegularFile(const QString &path, QString *reason)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer before it can be refused.
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Kept at once, since the stat() below may overwrite errno.
        const int error = errno;
        struct stat status;
        // A socket cannot be opened at all, so its kind has to come from the path; a folder or a
        // FIFO that does open is refused by the fstat() further down.
        if (::stat(encodeFileName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
            *reason = QStringLiteral("it is %1, not a regular file").arg(kindOf(status.st_mode));
            return -1;
        }
        *reason = error == ENOENT ? QStringLiteral("the file does not exist")
                                  : QStringLiteral("it cannot be read (%1)").arg(systemError(error));
        return -1;
    }
    struct stat status;
    // Asks the open descriptor, not the path, so the file judged is the one that will be read even
    // if the path is given to another file meanwhile.
    if (::fstat(fd, &status) != 0) {
        *reason = QStringLiteral("it cannot be read (%1)").arg(systemError(errno));
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        *reason = QStringLiteral("it is %1, not a regular file").arg(kindOf(status.st_mode));
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool copyRegularFile(const QString &from, const QString &to, QString *reason,
                     const std::function<void()> &betweenBlocks)
{
    const int source = openRegularFile(from, reason);
    if (source < 0)
        return false;
    const QByteArray targetName = encodeFileName(to);
    // O_EXCL makes an existing target fail here, before the unlink() at the end could remove a
    // file this call did not create.
    const int target = ::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (target < 0) {
        *reason = systemError(errno);
        ::close(source);
        return false;
    }
    // The first failure of reading, writing or closing; 0 means the copy is whole.
    int error = 0;
    char block[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(source, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // A read of 0 bytes is the end of the file, not a failure.
            error = got < 0 ? errno : 0;
            break;
        }
        // A write cut short (a folder that fills) tells no reason; the next one does.
        for (ssize_t done = 0; done < got && !error;) {
            // If 40000 of 65536 bytes are taken, the next round writes the remaining 25536 from
            // offset 40000.
            const ssize_t written = ::write(target, block + done, size_t(got - done));
            if (written >= 0)
                done += written;
            else if (errno != EINTR)
                error = errno;
        }
        if (error)
            break;
        if (betweenBlocks)
            betweenBlocks();
    }
    ::close(source);
    // Some file systems report a failed write only on close, so success waits for it; an earlier
    // error keeps precedence.
    if (::close(target) != 0 && !error)
        error = errno;
    if (!error)
        return true;
    ::unlink(targetName.constData());
    *reason = systemError(error);
    return false;
}
