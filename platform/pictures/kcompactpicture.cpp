// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcompactpicture.h"

#include "kjpegencoder_p.h"
#include "kjpegrowreader_p.h"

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
// A kept JPEG weighs 0.5 to 0.96 of its trial (the corpus's slides). A trial this much
// over the limit most likely makes a kept file over it too, which is then the cheaper
// thing to find out first.
constexpr double KeptShareOfTrial = 0.8;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

double jpegLimit(qint64 pngBytes)
{
    return double(pngBytes) * KCompactPicture::MaxJpegShare;
}

// Flat slides (shapes, a few words) make PNGs that no JPEG of their size can undercut:
// knowing that from the size alone spares decoding them.
bool sizeAllowsJpeg(const QSize &size, qint64 pngBytes)
{
    return pngBytes > 0 && double(KJpegEncoder::leastBytes(size)) <= jpegLimit(pngBytes);
}

// Text and line art that pass the size's bound still make JPEGs several times the
// limit; a sample of the picture tells so at a small part of a trial's cost. Only
// pictures far above the limit are left out, so that a sample's error never changes
// the choice.
bool sampleAllowsJpeg(const QImage &picture, qint64 pngBytes)
{
    if (picture.isNull() || picture.hasAlphaChannel())
        return false;
    const qint64 sampled = KJpegEncoder::sampledBytes(picture, KCompactPicture::JpegQuality, KJpegEncoder::Chroma::Halved,
                                                      SampledBandShare);
    return double(sampled) <= jpegLimit(pngBytes) * SampleMargin;
}

// The PNG file's picture, unless its size alone shows that no JPEG of it can qualify.
QImage pictureOf(const QString &pngPath, qint64 pngBytes)
{
    return sizeAllowsJpeg(QImageReader(pngPath, "PNG").size(), pngBytes) ? QImage(pngPath, "PNG") : QImage();
}

// Squared differences of the red, green and blue values of `width` pixels.
quint64 squaredError(const QRgb *a, const QRgb *b, int width)
{
    quint64 squares = 0;
    for (int x = 0; x < width; ++x) {
        const int red = qRed(a[x]) - qRed(b[x]);
        const int green = qGreen(a[x]) - qGreen(b[x]);
        const int blue = qBlue(a[x]) - qBlue(b[x]);
        squares += quint64(red * red + green * green + blue * blue);
    }
    return squares;
}

double psnrOf(quint64 squares, const QSize &size)
{
    if (squares == 0)
        return std::numeric_limits<double>::infinity();
    const double meanSquare = double(squares) / (3.0 * size.width() * size.height());
    return 10.0 * std::log10(255.0 * 255.0 / meanSquare);
}

// psnr() of the picture and the JPEG file's, decoded a row at a time.
double psnrOfJpeg(const QImage &picture, const QByteArray &jpeg)
{
    KJpegRowReader decoded(jpeg);
    if (picture.isNull() || decoded.size() != picture.size())
        return 0;
    const QImage rows = picture.convertToFormat(QImage::Format_RGB32);
    quint64 squares = 0;
    for (int y = 0; y < rows.height(); ++y) {
        const QRgb *row = decoded.nextRow();
        if (!row)
            return 0;
        squares += squaredError(reinterpret_cast<const QRgb *>(rows.constScanLine(y)), row, rows.width());
    }
    return psnrOf(squares, rows.size());
}

} // namespace

namespace KCompactPicture {

QByteArray compactForm(const QImage &picture, qint64 pngBytes)
{
    if (picture.isNull() || !sizeAllowsJpeg(picture.size(), pngBytes) || !sampleAllowsJpeg(picture, pngBytes))
        return QByteArray();
    const double limit = jpegLimit(pngBytes);
    for (const KJpegEncoder::Chroma chroma : {KJpegEncoder::Chroma::Halved, KJpegEncoder::Chroma::Full}) {
        // A trial decodes to the kept file's pixels, so it is what is compared; the limit
        // is for the file kept, made once either check is passed.
        const QByteArray trial = KJpegEncoder::encode(picture, JpegQuality, chroma, KJpegEncoder::Coding::Trial);
        if (trial.isEmpty())
            break;
        QByteArray kept;
        const auto keptFits = [&] {
            kept = KJpegEncoder::encode(picture, JpegQuality, chroma);
            return !kept.isEmpty() && double(kept.size()) <= limit;
        };
        // Full colour only ever makes the file larger, so a kept file over the limit ends
        // the search. Which check goes first only saves time.
        if (double(trial.size()) * KeptShareOfTrial > limit && !keptFits())
            break;
        if (psnrOfJpeg(picture, trial) < MinPsnrDb)
            continue;
        return !kept.isEmpty() || keptFits() ? kept : QByteArray();
    }
    return QByteArray();
}

QString store(const QByteArray &compact, const QString &pngPath, const QString &jpegPath)
{
    return !compact.isEmpty() && writeFile(jpegPath, compact) ? jpegPath : pngPath;
}

QString choose(const QString &pngPath, const QString &jpegPath)
{
    const qint64 pngBytes = QFileInfo(pngPath).size();
    return store(compactForm(pictureOf(pngPath, pngBytes), pngBytes), pngPath, jpegPath);
}

bool isWorthTrying(const QString &pngPath)
{
    const qint64 pngBytes = QFileInfo(pngPath).size();
    return sampleAllowsJpeg(pictureOf(pngPath, pngBytes), pngBytes);
}

double psnr(const QImage &a, const QImage &b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 0;
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    quint64 squares = 0;
    for (int y = 0; y < first.height(); ++y) {
        squares += squaredError(reinterpret_cast<const QRgb *>(first.constScanLine(y)),
                                reinterpret_cast<const QRgb *>(second.constScanLine(y)), first.width());
    }
    return psnrOf(squares, first.size());
}

} // namespace KCompactPicture
