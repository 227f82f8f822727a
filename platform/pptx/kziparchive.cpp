// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kziparchive_p.h"

#include <QByteArray>
#include <QFile>

KZipArchive::~KZipArchive()
{
    if (m_pZip)
        zip_discard(m_pZip);
}

bool KZipArchive::open(const QString &path, int flags, QString *reason)
{
    int errorCode = 0;
    m_pZip = zip_open(QFile::encodeName(path).constData(), flags, &errorCode);
    if (m_pZip)
        return true;
    zip_error_t error;
    zip_error_init_with_code(&error, errorCode);
    *reason = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return false;
}

bool KZipArchive::close(QString *reason)
{
    if (zip_close(m_pZip) == 0) {
        m_pZip = nullptr;
        return true;
    }
    *reason = lastError();
    return false;
}

QString KZipArchive::lastError() const
{
    return QString::fromLocal8Bit(zip_strerror(m_pZip));
}

bool KZipArchive::readEntry(const QString &name, qint64 maxBytes, QByteArray *data,
                            QString *reason) const
{
    const QByteArray encodedName = name.toUtf8();
    zip_stat_t stat;
    if (zip_stat(m_pZip, encodedName.constData(), ZIP_FL_NOCASE, &stat) != 0) {
        *reason = QStringLiteral("the part %1 is missing").arg(name);
        return false;
    }
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > quint64(maxBytes)) {
        *reason = QStringLiteral("the part %1 is too large").arg(name);
        return false;
    }
    zip_file_t *file = zip_fopen_index(m_pZip, stat.index, 0);
    if (!file) {
        *reason = QStringLiteral("the part %1 cannot be read (%2)").arg(name, lastError());
        return false;
    }
    data->resize(int(stat.size));
    const zip_int64_t got = zip_fread(file, data->data(), stat.size);
    const QString fileError = QString::fromLocal8Bit(zip_file_strerror(file));
    zip_fclose(file);
    if (got != zip_int64_t(stat.size)) {
        *reason = QStringLiteral("the part %1 cannot be read (%2)").arg(name, fileError);
        return false;
    }
    return true;
}
