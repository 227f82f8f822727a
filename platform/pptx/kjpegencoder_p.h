// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QImage;

// Progressive JPEG through libjpeg, which, unlike Qt's writer, lets colour be kept at full
// resolution (halving it smears coloured text and thin coloured lines) and fits the
// Huffman tables to the picture.
namespace KJpegEncoder {

enum class Chroma { Halved, Full };

// The bytes of a JPEG file of the image (alpha dropped); empty if libjpeg fails.
QByteArray encode(const QImage &image, int quality, Chroma chroma);

} // namespace KJpegEncoder
