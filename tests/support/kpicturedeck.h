// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// What a saved picture-only presentation holds, read straight from its package:
// the slide size and, in slide order, each slide's background picture (null if none),
// whether it is hidden and the text of its notes (paragraphs joined by '\n', null
// without a notes page).
struct KPictureDeck
{
    QSize slideSizeEmu;
    QVector<QImage> pictures;
    QVector<bool> hidden;
    QStringList notes;
    QStringList pictureParts; // where each picture lies, such as ppt/media/image1.png; empty if none

    // False with a reason if the package cannot be read.
    static bool read(const QString &filePath, KPictureDeck *deck, QString *errorMessage);
};
