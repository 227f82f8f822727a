// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

class QImage;
class QString;

// The PNG file of the picture handed out last, encoded ahead at the default quality by
// the thread that drew it, so that saving that very picture only writes its bytes and
// the encoding of a deck's slides spreads over the threads that draw them. A picture is
// known by QImage::cacheKey(), which any change to its pixels or its resolution changes.
// The drawing thread may also have judged the picture's compact form (the JPEG it is
// stored as), while the picture was still in memory; that choice goes with the PNG file.
// The host's PNG writer writes only the picture the host handed out last on the writing
// thread, so that every other PNG file of the process (the ones a program embedding the
// host writes through Qt) stays Qt's own.
class KEncodedPictures
{
public:
    // `image` is the slide picture the host hands out on this thread, to be saved at once;
    // it takes the place of the one handed out before. A null image hands none out.
    static void handOut(const QImage &image);
    // Whether a picture handed out on this thread waits to be written.
    static bool awaitsWriting();
    // Whether `image` is the picture that waits on this thread. After any write on this
    // thread none waits, so that a picture never saved (its file could not be made) takes
    // no more than one write of the program's away from Qt's writer.
    static bool takeHandedOut(const QImage &image);
    // `png` is the file of `image` and `compact` its compact form (empty where it stays
    // PNG; none where it was not judged); they take the place of those kept before. An
    // empty `png` only forgets those.
    static void keep(const QImage &image, const QByteArray &png, const std::optional<QByteArray> &compact = std::nullopt);
    // The file kept for exactly this image, handed over once; empty otherwise.
    static QByteArray take(const QImage &image);
    // The compact form judged for the file take() handed over last, where pngFile holds
    // exactly that file's bytes; handed over once. None otherwise.
    static std::optional<QByteArray> takeCompactForm(const QString &pngFile);
};
