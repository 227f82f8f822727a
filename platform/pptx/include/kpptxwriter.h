// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

// Saves a presentation whose every slide is one picture stretched over the whole slide.
class KPptxWriter
{
public:
    // One slide per entry of pictureFiles, in order: the path of a PNG or JPEG file
    // (recognised by its content), or an empty string for a blank slide. The picture
    // bytes are copied from their files while the package is written, never held in
    // memory. The save is atomic: the package is written beside the target under a
    // temporary name and renamed over it only when complete, so on failure (false,
    // errorMessage naming the file and the reason) an existing target is left intact
    // and no partial file remains. Slide sides must lie in 914400..51206400 EMU.
    static bool write(const QString &targetPath, qint64 slideWidthEmu, qint64 slideHeightEmu,
                      const QVector<QString> &pictureFiles, QString *errorMessage);
};
