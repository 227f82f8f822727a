// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdecklocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// UTF-8 text with every byte that is not part of a valid sequence kept as U+DC00 + byte.
QString decodeKeepingBytes(const QByteArray &bytes)
{
    QString text;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int size = bytes.size();
    for (int i = 0; i < size;) {
        const unsigned char lead = data[i];
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        bool valid = length > 0 && i + length <= size;
        for (int k = 1; valid && k < length; ++k)
            valid = (data[i + k] & 0xc0) == 0x80;
        const QString decoded = valid ? QString::fromUtf8(bytes.constData() + i, length) : QString();
        // fromUtf8 also refuses overlong forms and surrogates, with U+FFFD.
        if (valid && !decoded.contains(QChar::ReplacementCharacter)) {
            text += decoded;
            i += length;
        } else {
            text += QChar(ushort(0xdc00 + data[i]));
            ++i;
        }
    }
    return text;
}

// The working folder as the system names it: Qt's text may have lost bytes of it.
QByteArray currentFolder()
{
    QByteArray folder(4096, '\0');
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (errno != ERANGE)
            return QFile::encodeName(QDir::currentPath());
        folder.resize(folder.size() * 2);
    }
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
    if (QFile::encodeName(decoded) == name) {
        m_strFilePath = decoded;
        m_strFolder = QFileInfo(decoded).absolutePath();
        m_strShownPath = decoded;
        m_strShownFolder = m_strFolder;
        m_strDocumentPath = QFileInfo(decoded).absoluteFilePath();
        return;
    }
    const QByteArray absolute = name.startsWith('/') ? name : currentFolder() + '/' + name;
    const QByteArray folder = absolute.left(absolute.lastIndexOf('/') + 1);
    // O_NONBLOCK: a FIFO of that name must reach the host's own refusal, not hang here.
    m_nFileDescriptor = ::open(absolute.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    m_nFolderDescriptor = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    m_strFilePath = m_nFileDescriptor >= 0 ? descriptorPath(m_nFileDescriptor) : QFile::decodeName(absolute);
    m_strFolder = m_nFolderDescriptor >= 0 ? descriptorPath(m_nFolderDescriptor) : QFile::decodeName(folder);
    m_strShownPath = decodeKeepingBytes(name);
    m_strShownFolder = decodeKeepingBytes(folder.left(qMax(1, folder.size() - 1)));
    m_strDocumentPath = QFile::decodeName(absolute);
}

KDeckLocation::~KDeckLocation()
{
    if (m_nFileDescriptor >= 0)
        ::close(m_nFileDescriptor);
    if (m_nFolderDescriptor >= 0)
        ::close(m_nFolderDescriptor);
}
