// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcompactpicture.h"

#include "kjpegencoder_p.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace {

// One band of block rows in this many goes into the sample ...
constexpr int SampledBandShare = 4;
// ... and a picture is left out when its sampled JPEG weighs this much more than the limit.
constexpr double SampleMargin = 1.5;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The PNG file's picture where a JPEG of it may qualify, with the most bytes that JPEG may
// have; a null image where it cannot or the file is no opaque picture.
QImage pictureWorthTrying(const QString &pngPath, double *limit)
{
    const qint64 pngBytes = QFileInfo(pngPath).size();
    *limit = double(pngBytes) * KCompactPicture::MaxJpegShare;
    // Flat slides (shapes, a few words) make PNGs that no JPEG of their size can undercut:
    // knowing that from the header spares decoding them.
    if (pngBytes <= 0 || double(KJpegEncoder::leastBytes(QImageReader(pngPath, "PNG").size())) > *limit)
        return QImage();
    QImage picture(pngPath, "PNG");
    if (picture.isNull() || picture.hasAlphaChannel())
        return QImage();
    // Text and line art that pass the header's bound still make JPEGs several times the
    // limit; a sample of the picture tells so at a small part of a trial's cost. Only
    // pictures far above the limit are left out, so that a sample's error never changes
    // the choice.
    const qint64 sampled = KJpegEncoder::sampledBytes(picture, KCompactPicture::JpegQuality, KJpegEncoder::Chroma::Halved,
                                                      SampledBandShare);
    if (double(sampled) > *limit * SampleMargin)
        return QImage();
    return picture;
}

} // namespace

namespace KCompactPicture {

QString choose(const QString &pngPath, const QString &jpegPath)
{
    double limit = 0;
    const QImage picture = pictureWorthTrying(pngPath, &limit);
    if (picture.isNull())
        return pngPath;
    for (const KJpegEncoder::Chroma chroma : {KJpegEncoder::Chroma::Halved, KJpegEncoder::Chroma::Full}) {
        const QByteArray jpeg = KJpegEncoder::encode(picture, JpegQuality, chroma);
        // Full colour only ever makes the file larger.
        if (jpeg.isEmpty() || double(jpeg.size()) > limit)
            break;
        if (psnr(picture, QImage::fromData(jpeg, "JPEG")) < MinPsnrDb)
            continue;
        if (writeFile(jpegPath, jpeg))
            return jpegPath;
        break;
    }
    return pngPath;
}

bool isWorthTrying(const QString &pngPath)
{
    double limit = 0;
    return !pictureWorthTrying(pngPath, &limit).isNull();
}

double psnr(const QImage &a, const QImage &b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 0;
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    quint64 squares = 0;
    for (int y = 0; y < first.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            const int red = qRed(p[x]) - qRed(q[x]);
            const int green = qGreen(p[x]) - qGreen(q[x]);
            const int blue = qBlue(p[x]) - qBlue(q[x]);
            squares += quint64(red * red + green * green + blue * blue);
        }
    }
    if (squares == 0)
        return std::numeric_limits<double>::infinity();
    const double meanSquare = double(squares) / (3.0 * first.width() * first.height());
    return 10.0 * std::log10(255.0 * 255.0 / meanSquare);
}

} // namespace KCompactPicture
