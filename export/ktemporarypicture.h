// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QImage;

// One slide picture on its way to the host: a PNG file created fresh in the output
// folder, never over a file that is already there, and removed when this goes.
class KTemporaryPicture
{
public:
    KTemporaryPicture() = default;
    ~KTemporaryPicture();

    // Writes the picture as "temp<slide>.PNG", or under another free name if that one is
    // taken. False if no file could be written completely.
    bool write(const QString &directory, int slideNumber, const QImage &image);
    QString path() const { return m_strPath; }

private:
    KTemporaryPicture(const KTemporaryPicture &) = delete; // owns the file
    KTemporaryPicture &operator=(const KTemporaryPicture &) = delete;

    QString m_strPath;
};
