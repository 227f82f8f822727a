// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

// What a saved picture-only presentation holds, read straight from its package:
// the slide size and each slide's background picture in slide order (null if none).
struct KPictureDeck
{
    QSize slideSizeEmu;
    QVector<QImage> pictures;

    // False with a reason if the package cannot be read.
    static bool read(const QString &filePath, KPictureDeck *deck, QString *errorMessage);
};
