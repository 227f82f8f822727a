// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdecklocation.h"

#include <kfilenamebytes.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The working folder as the system names it: Qt's text may have lost bytes of it.
QByteArray currentFolder()
{
    QByteArray folder(4096, '\0');
    // ERANGE means the path did not fit, so the buffer doubles, from 4096 to 8192 bytes and on;
    // other errors fall back to Qt's text.
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (errno != ERANGE)
            return QFile::encodeName(QDir::currentPath());
        folder.resize(folder.size() * 2);
    }
    // Copying from the C string stops at the terminating zero and drops the unused rest of the
    // buffer.
    return QByteArray(folder.constData());
}

QString descriptorPath(int descriptor)
{
    return QStringLiteral("/proc/self/fd/%1").arg(descriptor);
}

} // namespace

KDeckLocation::KDeckLocation(const QByteArray &name)
{
    const QString decoded = QFile::decodeName(name);
    // Only a name that survives decoding and encoding unchanged can be opened through Qt's text;
    // it needs no descriptors, and both stay -1.
    if (QFile::encodeName(decoded) == name) {
        m_strFilePath = decoded;
        m_strFolder = QFileInfo(decoded).absolutePath();
        m_strShownPath = decoded;
        m_strShownFolder = m_strFolder;
        m_strDocumentPath = QFileInfo(decoded).absoluteFilePath();
        return;
    }
    const QByteArray absolute = name.startsWith('/') ? name : currentFolder() + '/' + name;
    // The trailing slash stays, so "/d/x.pptx" gives "/d/" and a deck in the root gives "/", never
    // an empty path.
    const QByteArray folder = absolute.left(absolute.lastIndexOf('/') + 1);
    // O_NONBLOCK: a FIFO of that name must reach the host's own refusal, not hang here.
    m_nFileDescriptor = ::open(absolute.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // O_PATH needs no read permission on the folder: the descriptor only serves to reach names
    // below it.
    m_nFolderDescriptor = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    m_strFilePath = m_nFileDescriptor >= 0 ? descriptorPath(m_nFileDescriptor) : QFile::decodeName(absolute);
    m_strFolder = m_nFolderDescriptor >= 0 ? descriptorPath(m_nFolderDescriptor) : QFile::decodeName(folder);
    m_strShownPath = decodeFileName(name);
    // Drops the trailing slash, "/d/" to "/d", but keeps the root's single one.
    m_strShownFolder = decodeFileName(folder.left(qMax(1, folder.size() - 1)));
    m_strDocumentPath = decodeFileName(absolute);
}

KDeckLocation::~KDeckLocation()
{
    if (m_nFileDescriptor >= 0)
        ::close(m_nFileDescriptor);
    if (m_nFolderDescriptor >= 0)
        ::close(m_nFolderDescriptor);
}
