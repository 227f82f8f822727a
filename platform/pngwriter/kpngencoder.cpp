// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpngencoder.h"

#include <QIODevice>
#include <QImage>
#include <QtEndian>

#include <libdeflate.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace {

constexpr uchar Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uchar ColourTypeRgb = 2;
constexpr uchar ColourTypeRgba = 6;
constexpr uchar FilterUp = 2;
constexpr uchar UnitMetre = 1;
// zlib's default level, which Qt's writer uses unless a quality is given.
constexpr int DefaultLevel = 6;
// Readers accept chunks of any length up to 2^31 - 1; stay well below it.
constexpr size_t MaxChunkBytes = size_t(1) << 30;
// What one QByteArray holds.
constexpr qint64 MaxFileBytes = std::numeric_limits<int>::max() - 64;

struct KCompressorDeleter
{
    void operator()(libdeflate_compressor *compressor) const { libdeflate_free_compressor(compressor); }
};

// One per thread and kept: setting one up costs more than compressing many a slide.
libdeflate_compressor *compressorFor(int level)
{
    thread_local std::unique_ptr<libdeflate_compressor, KCompressorDeleter> t_pCompressor;
    thread_local int t_nLevel = -1;
    // A failed allocation leaves a null pointer and is tried again on the next call. A new level
    // replaces the compressor, so a thread that alternates between levels pays for the set-up each
    // time.
    if (!t_pCompressor || t_nLevel != level) {
        t_pCompressor.reset(libdeflate_alloc_compressor(level));
        t_nLevel = level;
    }
    return t_pCompressor.get();
}

// Qt maps quality 0..100 onto zlib levels 9..0 the same way.
int compressionLevel(int quality)
{
    // Integer division rounds down: quality 100 gives level 0, 50 gives 450 / 91 = 4 and 0 gives
    // 900 / 91 = 9. Values above 100 count as 100.
    return quality < 0 ? DefaultLevel : (100 - qMin(quality, 100)) * 9 / 91;
}

// Each row as PNG's Up filter stores it: the bytes minus those of the row above
// (zero above the first), after a filter-type byte.
void filterRows(const QImage &image, bool alpha, uchar *to)
{
    const int width = image.width();
    const int height = image.height();
    const std::unique_ptr<QRgb[]> blank(new QRgb[size_t(width)]());
    const QRgb *above = blank.get();
    for (int y = 0; y < height; ++y) {
        const QRgb *pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        *to++ = FilterUp;
        if (alpha) {
            for (int x = 0; x < width; ++x, to += 4) {
                // The cast wraps modulo 256, as the filter demands: a 3 below a 10 is stored as
                // 249, and a reader's 249 + 10 = 259 wraps back to 3.
                to[0] = uchar(qRed(pixel[x]) - qRed(above[x]));
                to[1] = uchar(qGreen(pixel[x]) - qGreen(above[x]));
                to[2] = uchar(qBlue(pixel[x]) - qBlue(above[x]));
                to[3] = uchar(qAlpha(pixel[x]) - qAlpha(above[x]));
            }
        } else {
            for (int x = 0; x < width; ++x, to += 3) {
                to[0] = uchar(qRed(pixel[x]) - qRed(above[x]));
                to[1] = uchar(qGreen(pixel[x]) - qGreen(above[x]));
                to[2] = uchar(qBlue(pixel[x]) - qBlue(above[x]));
            }
        }
        // The pointer stays valid without a copy because the image outlives the loop and is not
        // changed.
        above = pixel;
    }
}

// Writes a chunk of `size` bytes of data at `to`; returns what follows it.
char *writeChunk(char *to, const char *type, const uchar *data, size_t size)
{
    uchar *head = reinterpret_cast<uchar *>(to);
    qToBigEndian(quint32(size), head);
    std::copy(type, type + 4, head + 4);
    std::copy(data, data + size, head + 8);
    quint32 crc = libdeflate_crc32(0, head + 4, 4);
    if (size > 0) // given no data, libdeflate returns a fresh checksum
        crc = libdeflate_crc32(crc, head + 8, size);
    qToBigEndian(crc, head + 8 + size);
    return to + 12 + size;
}

bool hasAlpha(QImage::Format format)
{
    return format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool KPngEncoder::canEncode(const QImage &image)
{
    // A null image reports Format_Invalid and is refused here too, so encode() has at least one
    // pixel to work on.
    return (image.format() == QImage::Format_RGB32 || hasAlpha(image.format())) && image.textKeys().isEmpty();
}

QByteArray KPngEncoder::encode(const QImage &source, int quality)
{
    if (!canEncode(source))
        return QByteArray();
    const bool alpha = hasAlpha(source.format());
    const QImage image = source.format() == QImage::Format_ARGB32_Premultiplied
                             ? source.convertToFormat(QImage::Format_ARGB32)
                             : source;
    const size_t filteredBytes = size_t(image.height()) * (1 + size_t(image.width()) * (alpha ? 4 : 3));
    libdeflate_compressor *compressor = compressorFor(compressionLevel(quality));
    if (!compressor)
        return QByteArray();
    const size_t bound = libdeflate_zlib_compress_bound(compressor, filteredBytes);
    std::unique_ptr<uchar[]> filtered(new (std::nothrow) uchar[filteredBytes]);
    const std::unique_ptr<uchar[]> compressed(new (std::nothrow) uchar[bound]);
    if (!filtered || !compressed)
        return QByteArray();
    filterRows(image, alpha, filtered.get());
    const size_t compressedBytes =
        libdeflate_zlib_compress(compressor, filtered.get(), filteredBytes, compressed.get(), bound);
    filtered.reset();
    if (compressedBytes == 0)
        return QByteArray();

    const bool withResolution = image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0;
    const size_t chunks = (compressedBytes + MaxChunkBytes - 1) / MaxChunkBytes;
    const size_t fileBytes = sizeof Signature + (12 + 13) + (withResolution ? 12 + 9 : 0) + chunks * 12 + compressedBytes + 12;
    if (fileBytes > size_t(MaxFileBytes))
        return QByteArray();
    // Made at its final size at once: a file grown as it is written takes up to twice that.
    QByteArray png;
    try {
        png = QByteArray(int(fileBytes), Qt::Uninitialized);
    } catch (const std::bad_alloc &) {
        return QByteArray();
    }
    char *at = std::copy(reinterpret_cast<const char *>(Signature), reinterpret_cast<const char *>(Signature) + sizeof Signature,
                         png.data());
    uchar header[13] = {};
    qToBigEndian(quint32(image.width()), header);
    qToBigEndian(quint32(image.height()), header + 4);
    header[8] = 8;
    header[9] = alpha ? ColourTypeRgba : ColourTypeRgb;
    at = writeChunk(at, "IHDR", header, sizeof header);
    // Like Qt's writer, keep the resolution the image carries.
    if (withResolution) {
        uchar resolution[9] = {};
        qToBigEndian(quint32(qMax(image.dotsPerMeterX(), 0)), resolution);
        qToBigEndian(quint32(qMax(image.dotsPerMeterY(), 0)), resolution + 4);
        resolution[8] = UnitMetre;
        at = writeChunk(at, "pHYs", resolution, sizeof resolution);
    }
    for (size_t offset = 0; offset < compressedBytes; offset += MaxChunkBytes)
        at = writeChunk(at, "IDAT", compressed.get() + offset, qMin(MaxChunkBytes, compressedBytes - offset));
    writeChunk(at, "IEND", nullptr, 0);
    return png;
}

bool KPngEncoder::encode(const QImage &image, int quality, QIODevice *device)
{
    const QByteArray png = encode(image, quality);
    return !png.isEmpty() && device->write(png) == png.size();
}
