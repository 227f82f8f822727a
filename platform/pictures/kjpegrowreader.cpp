// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kjpegrowreader_p.h"

// Decodes a JPEG held in memory row by row. The constructor reads the header, starts decompression
// and allocates one row in libjpeg's pool, which nextRow() then refills on each call. A libjpeg
// error in either one jumps back there and sets m_bFailed, after which size() is empty and
// nextRow() returns null.
KJpegRowReader::KJpegRowReader(const QByteArray &jpeg)
    : m_bytes(jpeg)
    , m_info()
{
    m_info.err = m_error.prepare();
    if (setjmp(m_error.jump)) {
        m_bFailed = true;
        return;
    }
    jpeg_create_decompress(&m_info);
    jpeg_mem_src(&m_info, reinterpret_cast<const unsigned char *>(m_bytes.constData()), static_cast<unsigned long>(m_bytes.size()));
    jpeg_read_header(&m_info, TRUE);
    // Rows laid out as QRgb; libjpeg's default decoding otherwise, which is Qt's too.
    m_info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&m_info);
    m_row = (*m_info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&m_info), JPOOL_IMAGE,
                                        m_info.output_width * 4, 1);
}

KJpegRowReader::~KJpegRowReader()
{
    jpeg_destroy_decompress(&m_info);
}

QSize KJpegRowReader::size() const
{
    return m_bFailed || !m_row ? QSize() : QSize(int(m_info.output_width), int(m_info.output_height));
}

const QRgb *KJpegRowReader::nextRow()
{
    if (m_bFailed || !m_row || m_info.output_scanline >= m_info.output_height)
        return nullptr;
    // Set anew on each call: the constructor's jump target ended with its frame, and jumping there
    // would be undefined.
    if (setjmp(m_error.jump)) {
        m_bFailed = true;
        return nullptr;
    }
    if (jpeg_read_scanlines(&m_info, m_row, 1) != 1)
        return nullptr;
    return reinterpret_cast<const QRgb *>(m_row[0]);
}
