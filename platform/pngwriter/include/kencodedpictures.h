// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QByteArray;
class QImage;

// The PNG file of the picture handed out last, encoded ahead at the default quality by
// the thread that drew it, so that saving that very picture only writes its bytes and
// the encoding of a deck's slides spreads over the threads that draw them. A picture is
// known by QImage::cacheKey(), which any change to its pixels or its resolution changes.
class KEncodedPictures
{
public:
    // `png` is the file of `image`; it takes the place of the one kept before. An empty
    // `png` only forgets that one.
    static void keep(const QImage &image, const QByteArray &png);
    // The file kept for exactly this image, handed over once; empty otherwise.
    static QByteArray take(const QImage &image);
};
