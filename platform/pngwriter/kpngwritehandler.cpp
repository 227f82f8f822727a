// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpngwritehandler.h"

#include <QImage>
#include <QImageWriter>
#include <QVariant>
#include <QtEndian>

#include <libdeflate.h>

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

struct KCompressorDeleter
{
    void operator()(libdeflate_compressor *compressor) const { libdeflate_free_compressor(compressor); }
};

// Qt maps quality 0..100 onto zlib levels 9..0 the same way.
int compressionLevel(int quality)
{
    return quality < 0 ? DefaultLevel : (100 - qMin(quality, 100)) * 9 / 91;
}

// Each row as PNG's Up filter stores it: the bytes minus those of the row above
// (zero above the first), after a filter-type byte.
void filterRows(const QImage &image, bool alpha, uchar *to)
{
    const int channels = alpha ? 4 : 3;
    const size_t rowBytes = size_t(image.width()) * channels;
    std::unique_ptr<uchar[]> rows(new uchar[2 * rowBytes]());
    uchar *above = rows.get();
    uchar *current = above + rowBytes;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *byte = current;
        for (int x = 0; x < image.width(); ++x) {
            *byte++ = uchar(qRed(pixel[x]));
            *byte++ = uchar(qGreen(pixel[x]));
            *byte++ = uchar(qBlue(pixel[x]));
            if (alpha)
                *byte++ = uchar(qAlpha(pixel[x]));
        }
        *to++ = FilterUp;
        for (size_t i = 0; i < rowBytes; ++i)
            *to++ = uchar(current[i] - above[i]);
        std::swap(above, current);
    }
}

thread_local bool t_bDelegating = false;

} // namespace

bool KPngWriteHandler::isDelegating()
{
    return t_bDelegating;
}

bool KPngWriteHandler::canRead() const
{
    return false;
}

bool KPngWriteHandler::read(QImage *)
{
    return false;
}

bool KPngWriteHandler::supportsOption(ImageOption option) const
{
    return option == Quality;
}

void KPngWriteHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == Quality)
        m_nQuality = value.toInt();
}

QVariant KPngWriteHandler::option(ImageOption option) const
{
    return option == Quality ? QVariant(m_nQuality) : QVariant();
}

bool KPngWriteHandler::write(const QImage &source)
{
    const QImage::Format format = source.format();
    const bool alpha = format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
    if ((format != QImage::Format_RGB32 && !alpha) || !source.textKeys().isEmpty()) {
        // While this thread hands an image over, the plug-in declines, so Qt falls back to its own writer.
        t_bDelegating = true;
        QImageWriter writer(device(), "png");
        writer.setQuality(m_nQuality);
        const bool written = writer.write(source);
        t_bDelegating = false;
        return written;
    }
    const QImage image = format == QImage::Format_ARGB32_Premultiplied
                             ? source.convertToFormat(QImage::Format_ARGB32)
                             : source;
    const size_t filteredBytes = size_t(image.height()) * (1 + size_t(image.width()) * (alpha ? 4 : 3));
    const std::unique_ptr<libdeflate_compressor, KCompressorDeleter> compressor(
        libdeflate_alloc_compressor(compressionLevel(m_nQuality)));
    if (!compressor)
        return false;
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filteredBytes);
    const std::unique_ptr<uchar[]> filtered(new (std::nothrow) uchar[filteredBytes]);
    const std::unique_ptr<uchar[]> compressed(new (std::nothrow) uchar[bound]);
    if (!filtered || !compressed)
        return false;
    filterRows(image, alpha, filtered.get());
    const size_t compressedBytes =
        libdeflate_zlib_compress(compressor.get(), filtered.get(), filteredBytes, compressed.get(), bound);
    if (compressedBytes == 0)
        return false;

    uchar header[13] = {};
    qToBigEndian(quint32(image.width()), header);
    qToBigEndian(quint32(image.height()), header + 4);
    header[8] = 8;
    header[9] = alpha ? ColourTypeRgba : ColourTypeRgb;
    if (device()->write(reinterpret_cast<const char *>(Signature), sizeof Signature) != qint64(sizeof Signature)
        || !writeChunk("IHDR", header, sizeof header))
        return false;
    // Like Qt's writer, keep the resolution the image carries.
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        uchar resolution[9] = {};
        qToBigEndian(quint32(qMax(image.dotsPerMeterX(), 0)), resolution);
        qToBigEndian(quint32(qMax(image.dotsPerMeterY(), 0)), resolution + 4);
        resolution[8] = UnitMetre;
        if (!writeChunk("pHYs", resolution, sizeof resolution))
            return false;
    }
    for (size_t offset = 0; offset < compressedBytes; offset += MaxChunkBytes) {
        if (!writeChunk("IDAT", compressed.get() + offset, qMin(MaxChunkBytes, compressedBytes - offset)))
            return false;
    }
    return writeChunk("IEND", nullptr, 0);
}

bool KPngWriteHandler::writeChunk(const char *type, const uchar *data, size_t size)
{
    uchar head[8];
    qToBigEndian(quint32(size), head);
    std::copy(type, type + 4, head + 4);
    uchar tail[4];
    quint32 crc = libdeflate_crc32(0, head + 4, 4);
    if (size > 0) // given no data, libdeflate returns a fresh checksum
        crc = libdeflate_crc32(crc, data, size);
    qToBigEndian(crc, tail);
    QIODevice *to = device();
    return to->write(reinterpret_cast<const char *>(head), sizeof head) == qint64(sizeof head)
           && (size == 0 || to->write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size))
           && to->write(reinterpret_cast<const char *>(tail), sizeof tail) == qint64(sizeof tail);
}
