// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <zip.h>

class QByteArray;

// Owns one open libzip archive. Destroying it without close() discards every change,
// so nothing is written on a failure path.
class KZipArchive
{
public:
    KZipArchive() = default;
    ~KZipArchive();

    // flags as for zip_open(); false with libzip's reason if the archive cannot be opened.
    bool open(const QString &path, int flags, QString *reason);
    // Writes the changes; false with libzip's reason, the archive then stays open.
    bool close(QString *reason);
    zip_t *handle() const { return m_pZip; }
    // The last libzip error on this archive, as a sentence fragment.
    QString lastError() const;

    // Reads one entry, found by name regardless of case as package part names are;
    // refuses entries larger than maxBytes so a hostile package cannot exhaust memory.
    bool readEntry(const QString &name, qint64 maxBytes, QByteArray *data, QString *reason) const;

private:
    Q_DISABLE_COPY(KZipArchive) // owns the zip_t handle
    zip_t *m_pZip = nullptr;
};
