// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpngwritehandler.h"

#include "kencodedpictures.h"
#include "kpicturewritefailure.h"
#include "kpngencoder.h"

#include <QDir>
#include <QFileDevice>
#include <QIODevice>
#include <QImage>
#include <QImageWriter>
#include <QVariant>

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

bool KPngWriteHandler::write(const QImage &image)
{
    bool written = writeTo(image, device());
    // Flushed here, so that a full disk is seen while the file's name is known.
    auto *file = qobject_cast<QFileDevice *>(device());
    if (file) {
        written = written && file->flush();
        if (!written)
            KPictureWriteFailure::note(QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(file->fileName()),
                                                                     file->errorString()));
    }
    return written;
}

bool KPngWriteHandler::writeTo(const QImage &image, QIODevice *device)
{
    if (!KEncodedPictures::takeHandedOut(image))
        return writeWithQt(image, device);
    if (m_nQuality < 0) {
        const QByteArray png = KEncodedPictures::take(image);
        if (!png.isEmpty())
            return device->write(png) == png.size();
    }
    if (KPngEncoder::canEncode(image))
        return KPngEncoder::encode(image, m_nQuality, device);
    return writeWithQt(image, device);
}

bool KPngWriteHandler::writeWithQt(const QImage &image, QIODevice *device)
{
    // Nothing waits to be written on this thread any more (takeHandedOut), so the plug-in
    // declines and Qt falls back to its own writer.
    QImageWriter writer(device, "png");
    writer.setQuality(m_nQuality);
    return writer.write(image);
}
