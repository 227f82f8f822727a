// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImageIOHandler>

// Writes PNG files with the Up filter on every row and libdeflate, which takes a
// fraction of the time libpng spends trying every filter on every row, for files of
// about the same size. 8-bit RGB and RGBA images without text take this road; any
// other image goes to Qt's own PNG writer, so the pixels Qt reads back never differ.
class KPngWriteHandler : public QImageIOHandler
{
public:
    // True while this thread has Qt's own writer write an image for the handler.
    static bool isDelegating();

    bool canRead() const override;
    bool read(QImage *image) override;
    bool write(const QImage &image) override;

    bool supportsOption(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    QVariant option(ImageOption option) const override;

private:
    bool writeChunk(const char *type, const uchar *data, size_t size);

    int m_nQuality = -1;
};
