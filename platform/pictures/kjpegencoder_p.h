// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QImage;
class QSize;

// JPEG through libjpeg, which, unlike Qt's writer, lets colour be kept at full resolution
// (halving it smears coloured text and thin coloured lines) and fits the Huffman tables
// to the picture.
namespace KJpegEncoder {

enum class Chroma { Halved, Full };
// How the quantised blocks are written; it changes the file's size, never the pixels it
// decodes to, since the blocks are the same.
enum class Coding {
    // Progressive scans with tables fitted to the picture: each some 5 % smaller, and
    // readable by every reader of the format. For files that are kept.
    Kept,
    // One sequential scan with fitted tables: 0.89 to 1.15 times the kept file's size
    // (the corpus's slides) at two fifths of its cost.
    Estimate,
    // One sequential scan with the standard tables: a fifth of a kept file's cost to make
    // and less to read, for a file that is only decoded to be judged.
    Trial,
};

// The bytes of a JPEG file of the image (alpha dropped); empty if libjpeg fails.
QByteArray encode(const QImage &image, int quality, Chroma chroma, Coding coding = Coding::Kept);
// No file that encode() keeps of a picture this size is smaller, whatever its content:
// the progressive scans spend at least two bits on every 8 x 8 block of every component
// (the DC symbol and its refinement bit), fewest with colour at half resolution.
qint64 leastBytes(const QSize &size);
// What encode() is expected to keep of the image, judged from an estimate's JPEG of every
// `everyNth` band of 16 rows (the height of a block row with colour at half resolution):
// scans sampled evenly over the slide weigh about their share of the whole file.
qint64 sampledBytes(const QImage &image, int quality, Chroma chroma, int everyNth);

} // namespace KJpegEncoder
