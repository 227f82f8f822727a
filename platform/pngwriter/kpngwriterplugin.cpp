// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpngwriterplugin.h"

#include "kpngwritehandler.h"

#include "kencodedpictures.h"

QImageIOPlugin::Capabilities KPngWriterPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    // Declining leaves the write to Qt's own writer, with every option it offers.
    if (format.toLower() != "png" || (device && !device->isWritable()) || !KEncodedPictures::awaitsWriting())
        return {};
    return CanWrite;
}

QImageIOHandler *KPngWriterPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new KPngWriteHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
