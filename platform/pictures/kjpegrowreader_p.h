// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kjpegerror_p.h"

#include <QByteArray>
#include <QColor>
#include <QSize>

// A JPEG file's picture one row at a time, with its pixels as Qt's reader decodes them,
// so that a picture can be compared with its JPEG without a second whole picture in memory.
class KJpegRowReader
{
public:
    explicit KJpegRowReader(const QByteArray &jpeg);
    ~KJpegRowReader();
    Q_DISABLE_COPY(KJpegRowReader) // owns libjpeg's decoder

    // Empty when libjpeg cannot read the file.
    QSize size() const;
    // The next row, top first, valid until the next call; null after the last row or
    // when libjpeg fails on this one.
    const QRgb *nextRow();

private:
    const QByteArray m_bytes; // what libjpeg reads from
    jpeg_decompress_struct m_info;
    KJpegError m_error;
    JSAMPARRAY m_row = nullptr; // in libjpeg's own memory, freed with the decoder
    bool m_bFailed = false;
};
