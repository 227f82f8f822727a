// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QImage;
class QIODevice;

// Writes PNG files with the Up filter on every row and libdeflate, which takes a
// fraction of the time libpng spends trying every filter on every row, for files of
// about the same size. It takes 8-bit RGB and RGBA images without texts; any other image
// is for Qt's own PNG writer, so that the pixels Qt reads back never differ.
class KPngEncoder
{
public:
    static bool canEncode(const QImage &image);
    // The image as a PNG file, compressed as Qt's writer reads `quality` (0 to 100, or -1
    // for zlib's default level) and keeping the resolution the image carries; empty when
    // the image is not for this encoder or memory runs out.
    static QByteArray encode(const QImage &image, int quality);
    // The same file written to the device; false also when the device fails.
    static bool encode(const QImage &image, int quality, QIODevice *device);
};
