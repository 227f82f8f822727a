// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kjpegencoder_p.h"

#include "kjpegerror_p.h"

#include <QImage>
#include <QSize>

#include <cstdlib>
#include <cstring>

namespace {

// *bytes is libjpeg's buffer (malloc'ed) whether or not this succeeds.
bool compress(const QImage &rows, J_COLOR_SPACE layout, int quality, KJpegEncoder::Chroma chroma,
              KJpegEncoder::Coding coding, unsigned char **bytes, unsigned long *size)
{
    jpeg_compress_struct info;
    KJpegError error;
    // The error manager has to be in place before the compressor is created, since creating it can
    // already report an error.
    info.err = error.prepare();
    // A libjpeg error lands here a second time with a nonzero value. The images belong to the
    // caller's frame, so the jump skips no destructor.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, size);
    info.image_width = JDIMENSION(rows.width());
    info.image_height = JDIMENSION(rows.height());
    info.input_components = layout == JCS_RGB ? 3 : 4;
    info.in_color_space = layout;
    // Reads in_color_space, so that is set first, and resets quality, coding and sampling, so
    // those follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = coding != KJpegEncoder::Coding::Trial;
    if (coding == KJpegEncoder::Coding::Kept)
        jpeg_simple_progression(&info);
    // The defaults sample luma 2 x 2 against 1 x 1 for colour; lowering luma to 1 x 1 puts colour
    // at the same resolution.
    if (chroma == KJpegEncoder::Chroma::Full) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes what is still buffered and sets *bytes and *size to the finished file.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

namespace KJpegEncoder {

QByteArray encode(const QImage &image, int quality, Chroma chroma, Coding coding)
{
    if (image.isNull())
        return QByteArray();
    // A drawn slide's 32-bit pixels go in as they are: a copy in the encoder's own layout
    // would take another 3 bytes a pixel of the memory budgeted for judging.
    const bool asIs = image.format() == QImage::Format_RGB32;
    const QImage rows = asIs ? image : image.convertToFormat(QImage::Format_RGB888);
    // An RGB32 pixel is a native 32-bit integer, so its bytes run B, G, R, filler on little-endian
    // machines and filler, R, G, B on big-endian ones.
    const J_COLOR_SPACE layout = !asIs ? JCS_RGB : Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    const bool encoded = compress(rows, layout, quality, chroma, coding, &bytes, &size);
    QByteArray jpeg;
    if (encoded)
        jpeg = QByteArray(reinterpret_cast<const char *>(bytes), int(size));
    std::free(bytes);
    return jpeg;
}

qint64 sampledBytes(const QImage &image, int quality, Chroma chroma, int everyNth)
{
    constexpr int BandRows = 16;
    // A step of 0 would divide by zero below.
    everyNth = qMax(1, everyNth);
    // 1080 rows make 68 bands; every fourth gives 17, a sample of 272 rows.
    const int bands = (image.height() + BandRows - 1) / BandRows;
    const int sampledBands = (bands + everyNth - 1) / everyNth;
    // Also taken by a null image, for which encode() returns no bytes and the result is 0.
    if (image.isNull() || sampledBands == bands)
        return encode(image, quality, chroma, Coding::Estimate).size();
    QImage sample(image.width(), sampledBands * BandRows, image.format());
    // Rows are copied raw, so an indexed picture's pixels mean nothing without its colour table.
    sample.setColorTable(image.colorTable());
    int sampleRow = 0;
    for (int band = 0; band < bands; band += everyNth) {
        for (int row = 0; row < BandRows; ++row, ++sampleRow) {
            // The last band may be cut short: its last row is repeated, as the encoder pads.
            const int source = qMin(band * BandRows + row, image.height() - 1);
            std::memcpy(sample.scanLine(sampleRow), image.constScanLine(source), size_t(image.bytesPerLine()));
        }
    }
    const qint64 sampled = encode(sample, quality, chroma, Coding::Estimate).size();
    // Multiplying first keeps the precision: 100000 bytes from 272 of 1080 rows give 397058.
    return sampled * image.height() / sample.height();
}

qint64 leastBytes(const QSize &size)
{
    const auto blocks = [](qint64 width, qint64 height) { return ((width + 7) / 8) * ((height + 7) / 8); };
    const qint64 luma = blocks(size.width(), size.height());
    const qint64 chroma = blocks((size.width() + 1) / 2, (size.height() + 1) / 2);
    // For 1920 x 1080, 32400 luma blocks and twice 8160 colour blocks at 2 bits each make 12180
    // bytes.
    return (luma + 2 * chroma) * 2 / 8;
}

} // namespace KJpegEncoder
