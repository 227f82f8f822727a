// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImageIOHandler>

// Writes the picture the host handed out (KEncodedPictures) through the host's encoder
// (KPngEncoder), or writes the file the host encoded ahead for it. Any other image, and
// one the encoder does not take, goes to Qt's own PNG writer. Why a file could not be
// written is noted for the host (KPictureWriteFailure).
class KPngWriteHandler : public QImageIOHandler
{
public:
    bool canRead() const override;
    bool read(QImage *image) override;
    bool write(const QImage &image) override;

    bool supportsOption(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    QVariant option(ImageOption option) const override;

private:
    bool writeTo(const QImage &image, QIODevice *device);
    bool writeWithQt(const QImage &image, QIODevice *device);

    int m_nQuality = -1;
};
