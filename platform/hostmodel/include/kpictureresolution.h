// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

// The resolution the host draws a slide picture at, the same on every machine: the host
// options picture_dpi and picture_megapixels rather than the screen's density, so that a
// picture stays sharp on a projector whatever the machine that exported it.
struct KPictureResolution
{
    // 1920 x 1080 for a 16:9 slide of 13.33 x 7.5 inches, 1440 x 1080 for a 4:3 one of 10 x
    // 7.5. A slide of a screen's shape is drawn at least ScreenHeightPixels tall unless
    // picture_dpi says otherwise: a smaller one at the density that gives it that height.
    static constexpr int DefaultDpi = 144;
    static constexpr double ScreenHeightPixels = 1080;
    static constexpr double ScreenShapes[] = {4.0 / 3.0, 16.0 / 10.0, 16.0 / 9.0};
    static constexpr int MinDpi = 24;
    static constexpr int MaxDpi = 1200;
    // A poster-sized slide is drawn at the highest whole density that keeps it within this
    // budget (millions of pixels).
    static constexpr int DefaultMegapixels = 16;
    static constexpr int MaxMegapixels = 100;

    double dotsPerInch = 0;
    QSize pixelSize;

    // For a slide of the given size, drawn for a caller that asked for `scale` (96 / scale
    // dots per inch, which picture_dpi=screen keeps). False, with an error naming the
    // option, when an option holds something else than it may.
    static bool forSlide(qint64 widthEmu, qint64 heightEmu, float scale, KPictureResolution *resolution,
                         QString *error);
    // True for the picture_dpi setting that keeps the caller's own scale.
    static bool isScreenSetting(const QString &value);
    // True for what picture_dpi may hold: "screen" or a whole number from MinDpi to MaxDpi.
    static bool isDpiSetting(const QString &value);
};
