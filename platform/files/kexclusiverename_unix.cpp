// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kexclusiverename.h"

#include "kfilenamebytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isUnsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP || error == EPERM;
}

bool fail(int error, bool *exists, QString *reason)
{
    *exists = error == EEXIST;
    *reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

} // namespace

bool renameWithoutReplacing(const QString &from, const QString &to, bool *exists, QString *reason)
{
    const QByteArray source = encodeFileName(from);
    const QByteArray target = encodeFileName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (!isUnsupported(errno))
        return fail(errno, exists, reason);
    // File systems without the no-replace rename: a hard link is just as exclusive.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (!isUnsupported(errno))
        return fail(errno, exists, reason);
    // Neither (as on FAT): only a look before the rename is left.
    struct stat existing;
    if (::lstat(target.constData(), &existing) == 0)
        return fail(EEXIST, exists, reason);
    if (::rename(source.constData(), target.constData()) == 0)
        return true;
    return fail(errno, exists, reason);
}
