// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kzipreader.h"

#include <QFile>

#include <zip.h>

#include <limits>

KZipReader::KZipReader(const QString &path)
{
    int error = 0;
    // The consistency check makes a damaged directory fail here. The pointer then stays null,
    // which the other methods test for.
    m_pZip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
}

KZipReader::~KZipReader()
{
    if (m_pZip)
        zip_discard(m_pZip);
}

QStringList KZipReader::names() const
{
    QStringList names;
    const zip_int64_t count = m_pZip ? zip_get_num_entries(m_pZip, 0) : 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        // libzip converts names in other encodings to UTF-8 here, which is what fromUtf8 expects.
        const char *name = zip_get_name(m_pZip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (name)
            names.append(QString::fromUtf8(name));
    }
    return names;
}

QByteArray KZipReader::part(const QString &name) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // QByteArray counts in int, so a larger entry is refused before the cast below could overflow.
    if (!m_pZip || zip_stat(m_pZip, name.toUtf8().constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || stat.size > zip_uint64_t(std::numeric_limits<int>::max()))
        return QByteArray();
    zip_file_t *file = zip_fopen_index(m_pZip, stat.index, 0);
    if (!file)
        return QByteArray();
    QByteArray data(int(stat.size), Qt::Uninitialized);
    // libzip checks the entry's CRC once it has read it to the end.
    const zip_int64_t read = zip_fread(file, data.data(), stat.size);
    char past;
    // The extra read must return 0, the end of the entry. It returns 1 if there is more data than
    // the directory states, and -1 if the checksum does not match.
    const bool whole = read == zip_int64_t(stat.size) && zip_fread(file, &past, 1) == 0;
    zip_fclose(file);
    return whole ? data : QByteArray();
}

int KZipReader::method(const QString &name) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Also gives -1 when the archive did not open.
    if (!m_pZip || zip_stat(m_pZip, name.toUtf8().constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_COMP_METHOD))
        return -1;
    return stat.comp_method;
}
