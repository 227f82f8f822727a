// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

#include <functional>

// Saves a presentation whose every slide is one picture stretched over the whole slide.
class KPptxWriter
{
public:
    // The sides a slide may have, 1 to 56 inches, in EMU.
    static constexpr qint64 MinSlideSideEmu = 914400;
    static constexpr qint64 MaxSlideSideEmu = 51206400;
    static bool isSlideSide(qint64 emu) { return emu >= MinSlideSideEmu && emu <= MaxSlideSideEmu; }

    // One slide per entry of pictureFiles, in order: the path of a PNG or JPEG file
    // (recognised by its content), or an empty string for a blank slide. The picture
    // bytes are copied from their files while the package is written, never held in
    // memory. An existing file is never replaced: the package is written beside the
    // target under a private name and takes the target's name only when complete and
    // only if that name is still free. On failure (false, errorMessage naming the file
    // and the reason, targetExists telling whether the name was taken) no partial file
    // remains. isCancelled is polled while the package is written; true abandons it.
    // Both slide sides must be isSlideSide().
    static bool write(const QString &targetPath, qint64 slideWidthEmu, qint64 slideHeightEmu,
                      const QVector<QString> &pictureFiles, QString *errorMessage,
                      bool *targetExists = nullptr, const std::function<bool()> &isCancelled = {});
};
