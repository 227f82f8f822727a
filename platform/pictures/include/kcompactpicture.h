// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// How a slide picture goes into a package: as the lossless PNG it arrived as, or as a
// JPEG of it where that is much smaller and looks the same. Photographs shrink to a
// third or less; text and line art, which JPEG blurs and seldom makes smaller, stay PNG.
namespace KCompactPicture {

constexpr int JpegQuality = 90;
// The JPEG must be at most this share of the PNG's size ...
constexpr double MaxJpegShare = 0.6;
// ... and at least this close to its pixels.
constexpr double MinPsnrDb = 38.0;

// The JPEG file an opaque picture is stored as instead of its PNG file of pngBytes: colour
// at half resolution first, at full resolution when halving it costs too much (coloured
// text); empty where no JPEG qualifies, which is how text and line art end. Safe to call
// from any thread.
QByteArray compactForm(const QImage &picture, qint64 pngBytes);
// Writes `compact` (compactForm() of the PNG file's picture) to jpegPath and returns
// jpegPath; returns pngPath where `compact` is empty or cannot be written, leaving nothing
// at jpegPath.
QString store(const QByteArray &compact, const QString &pngPath, const QString &jpegPath);
// compactForm() of the PNG file's picture, stored: jpegPath where a JPEG qualifies,
// otherwise, and on any failure (an unreadable file, a picture with transparency, a JPEG
// that cannot be written), pngPath. Safe to call from any thread.
QString choose(const QString &pngPath, const QString &jpegPath);
// Whether choose() tries the PNG file as JPEG at all. It does not where a cheap look shows
// that no JPEG of it can be small enough (the PNG is smaller than the least JPEG of its
// size could be, or a JPEG of a sample of its rows is far larger than the limit), which
// is how flat slides end, nor where the file is no opaque picture.
bool isWorthTrying(const QString &pngPath);

// Peak signal-to-noise ratio of two pictures of one size over their red, green and blue
// values, in dB: infinity when they are equal, 0 when the sizes differ or one is null.
double psnr(const QImage &a, const QImage &b);

} // namespace KCompactPicture
