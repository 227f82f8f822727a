// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpngencoder.h"

#include <QIODevice>
#include <QImage>
#include <QtEndian>

#include <libdeflate.h>

#include <algorithm>
#include <memory>
#include <new>

namespace {

// Builds a PNG's compressed pixels in memory, then writes the file to a device. encode() filters
// the rows into one buffer and compresses that into a second with the thread's own libdeflate
// compressor. Only then does it write the signature and the IHDR, optional pHYs, IDAT and IEND
// chunks, in that order, so a failure before that point leaves the device untouched. A failed
// write later on ends the encoding with part of the file already written.
constexpr uchar Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uchar ColourTypeRgb = 2;
constexpr uchar ColourTypeRgba = 6;
constexpr uchar FilterUp = 2;
constexpr uchar UnitMetre = 1;
// zlib's default level, which Qt's writer uses unless a quality is given.
constexpr int DefaultLevel = 6;
// Readers accept chunks of any length up to 2^31 - 1; stay well below it.
constexpr size_t MaxChunkBytes = size_t(1) << 30;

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

bool writeChunk(QIODevice *to, const char *type, const uchar *data, size_t size)
{
    uchar head[8];
    qToBigEndian(quint32(size), head);
    std::copy(type, type + 4, head + 4);
    uchar tail[4];
    // The checksum covers the type and the data but not the length, so it starts at head + 4 and
    // is carried on over the data.
    quint32 crc = libdeflate_crc32(0, head + 4, 4);
    if (size > 0) // given no data, libdeflate returns a fresh checksum
        crc = libdeflate_crc32(crc, data, size);
    qToBigEndian(crc, tail);
    return to->write(reinterpret_cast<const char *>(head), sizeof head) == qint64(sizeof head)
           && (size == 0 || to->write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size))
           && to->write(reinterpret_cast<const char *>(tail), sizeof tail) == qint64(sizeof tail);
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

bool KPngEncoder::encode(const QImage &source, int quality, QIODevice *device)
{
    if (!canEncode(source))
        return false;
    const bool alpha = hasAlpha(source.format());
    // PNG stores colours not multiplied by alpha, so premultiplied pixels are converted before
    // filterRows() reads them.
    const QImage image = source.format() == QImage::Format_ARGB32_Premultiplied
                             ? source.convertToFormat(QImage::Format_ARGB32)
                             : source;
    // Must match what filterRows() writes: a filter byte for each row and 3 or 4 bytes a pixel, so
    // 100 x 50 without alpha takes 50 * 301 = 15050. The casts come before the products to keep
    // large pictures from overflowing int.
    const size_t filteredBytes = size_t(image.height()) * (1 + size_t(image.width()) * (alpha ? 4 : 3));
    libdeflate_compressor *compressor = compressorFor(compressionLevel(quality));
    if (!compressor)
        return false;
    // The most the compressed stream can take, so the output buffer is large enough for any
    // content.
    const size_t bound = libdeflate_zlib_compress_bound(compressor, filteredBytes);
    const std::unique_ptr<uchar[]> filtered(new (std::nothrow) uchar[filteredBytes]);
    const std::unique_ptr<uchar[]> compressed(new (std::nothrow) uchar[bound]);
    if (!filtered || !compressed)
        return false;
    filterRows(image, alpha, filtered.get());
    const size_t compressedBytes =
        libdeflate_zlib_compress(compressor, filtered.get(), filteredBytes, compressed.get(), bound);
    if (compressedBytes == 0)
        return false;

    // Bytes 10 to 12 stay zero, which stands for deflate, the standard filters and no interlacing.
    uchar header[13] = {};
    qToBigEndian(quint32(image.width()), header);
    qToBigEndian(quint32(image.height()), header + 4);
    header[8] = 8;
    header[9] = alpha ? ColourTypeRgba : ColourTypeRgb;
    if (device->write(reinterpret_cast<const char *>(Signature), sizeof Signature) != qint64(sizeof Signature)
        || !writeChunk(device, "IHDR", header, sizeof header))
        return false;
    // Like Qt's writer, keep the resolution the image carries.
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        uchar resolution[9] = {};
        // One axis may be set without the other. A negative value is written as 0, since the cast
        // would turn -1 into 4294967295.
        qToBigEndian(quint32(qMax(image.dotsPerMeterX(), 0)), resolution);
        qToBigEndian(quint32(qMax(image.dotsPerMeterY(), 0)), resolution + 4);
        resolution[8] = UnitMetre;
        if (!writeChunk(device, "pHYs", resolution, sizeof resolution))
            return false;
    }
    // Readers join consecutive IDAT chunks into one stream, so it can be cut anywhere: 2.5 GiB
    // goes out as 1, 1 and 0.5 GiB.
    for (size_t offset = 0; offset < compressedBytes; offset += MaxChunkBytes) {
        if (!writeChunk(device, "IDAT", compressed.get() + offset, qMin(MaxChunkBytes, compressedBytes - offset)))
            return false;
    }
    return writeChunk(device, "IEND", nullptr, 0);
}
