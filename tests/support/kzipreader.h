// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct zip;

// An independent reader of a saved package: what libzip finds in it, without the host's
// own reading code. It refuses what it cannot read whole rather than guess.
class KZipReader
{
public:
    explicit KZipReader(const QString &path);
    ~KZipReader();

    // False when the file is missing or not a consistent zip archive.
    bool isOpen() const { return m_pZip != nullptr; }
    // The entries' names in the order the archive stores them.
    QStringList names() const;
    // One entry's bytes; null when it is missing or cannot be read whole (a damaged entry).
    QByteArray part(const QString &name) const;
    // How the entry is stored (ZIP_CM_STORE, ZIP_CM_DEFLATE, ...); -1 when it is missing.
    int method(const QString &name) const;

private:
    // Owns the open archive.
    Q_DISABLE_COPY(KZipReader)

    zip *m_pZip = nullptr;
};
