// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QImage;
class QSize;

// Progressive JPEG through libjpeg, which, unlike Qt's writer, lets colour be kept at full
// resolution (halving it smears coloured text and thin coloured lines) and fits the
// Huffman tables to the picture.
namespace KJpegEncoder {

enum class Chroma { Halved, Full };

// The bytes of a JPEG file of the image (alpha dropped); empty if libjpeg fails.
QByteArray encode(const QImage &image, int quality, Chroma chroma);
// No file that encode() makes of a picture this size is smaller, whatever its content:
// the progressive scans spend at least two bits on every 8 x 8 block of every component
// (the DC symbol and its refinement bit), fewest with colour at half resolution.
qint64 leastBytes(const QSize &size);
// What encode() is expected to make of the image, judged from a JPEG of every
// `everyNth` band of 16 rows (the height of a block row with colour at half resolution):
// scans sampled evenly over the slide weigh about their share of the whole file.
qint64 sampledBytes(const QImage &image, int quality, Chroma chroma, int everyNth);

} // namespace KJpegEncoder
