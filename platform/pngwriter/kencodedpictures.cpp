// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kencodedpictures.h"

#include <QFile>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>

namespace {

// One picture encoded ahead of its write, shared by all threads under the mutex. take() moves it
// from the kept pair to the taken pair, and takeCompactForm() empties the latter.
struct KKeptPicture
{
    QMutex mutex;
    qint64 nKey = 0;
    QByteArray png;
    std::optional<QByteArray> compact;
    // What take() handed over, until its compact form is asked for.
    QByteArray takenPng;
    std::optional<QByteArray> takenCompact;
};

// The picture handed out on this thread, which only this thread writes.
thread_local qint64 t_nHandedOutKey = 0;

KKeptPicture &kept()
{
    static KKeptPicture picture;
    return picture;
}

} // namespace

void KEncodedPictures::handOut(const QImage &image)
{
    t_nHandedOutKey = image.isNull() ? 0 : image.cacheKey();
}

bool KEncodedPictures::awaitsWriting()
{
    return t_nHandedOutKey != 0;
}

bool KEncodedPictures::takeHandedOut(const QImage &image)
{
    const bool bHandedOut = t_nHandedOutKey != 0 && !image.isNull() && t_nHandedOutKey == image.cacheKey();
    // Cleared on a mismatch too: otherwise awaitsWriting() would stay true and the QImageWriter in
    // writeWithQt() could come back to this plug-in without end.
    t_nHandedOutKey = 0;
    return bHandedOut;
}

void KEncodedPictures::keep(const QImage &image, const QByteArray &png, const std::optional<QByteArray> &compact)
{
    KKeptPicture &picture = kept();
    QMutexLocker locker(&picture.mutex);
    // Key 0 marks an empty slot, so an empty PNG or a null image discards what was kept before;
    // the taken pair stays.
    picture.nKey = png.isEmpty() || image.isNull() ? 0 : image.cacheKey();
    picture.png = picture.nKey != 0 ? png : QByteArray();
    picture.compact = picture.nKey != 0 ? compact : std::nullopt;
}

QByteArray KEncodedPictures::take(const QImage &image)
{
    KKeptPicture &picture = kept();
    QMutexLocker locker(&picture.mutex);
    // A null image has cache key 0 as well, and would match an empty slot without the first test.
    if (image.isNull() || picture.nKey != image.cacheKey())
        return QByteArray();
    picture.nKey = 0;
    picture.takenPng = std::move(picture.png);
    picture.takenCompact = std::move(picture.compact);
    picture.png.clear();
    // A moved-from optional still counts as holding a value, hence the reset.
    picture.compact.reset();
    return picture.takenPng;
}

std::optional<QByteArray> KEncodedPictures::takeCompactForm(const QString &pngFile)
{
    KKeptPicture &picture = kept();
    QMutexLocker locker(&picture.mutex);
    QFile file(pngFile);
    // Sizes are compared first, which spares reading a file of another length. A mismatch leaves
    // the taken pair for a later call.
    if (!picture.takenCompact || !file.open(QIODevice::ReadOnly) || file.size() != picture.takenPng.size()
        || file.readAll() != picture.takenPng)
        return std::nullopt;
    std::optional<QByteArray> compact = std::move(picture.takenCompact);
    picture.takenCompact.reset();
    picture.takenPng.clear();
    return compact;
}
