// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kencodedpictures.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>

#include <utility>

namespace {

struct KKeptPicture
{
    QMutex mutex;
    qint64 nKey = 0;
    QByteArray png;
};

KKeptPicture &kept()
{
    static KKeptPicture picture;
    return picture;
}

} // namespace

void KEncodedPictures::keep(const QImage &image, const QByteArray &png)
{
    KKeptPicture &picture = kept();
    QMutexLocker locker(&picture.mutex);
    picture.nKey = png.isEmpty() || image.isNull() ? 0 : image.cacheKey();
    picture.png = picture.nKey != 0 ? png : QByteArray();
}

QByteArray KEncodedPictures::take(const QImage &image)
{
    KKeptPicture &picture = kept();
    QMutexLocker locker(&picture.mutex);
    if (image.isNull() || picture.nKey != image.cacheKey())
        return QByteArray();
    picture.nKey = 0;
    return std::move(picture.png);
}
