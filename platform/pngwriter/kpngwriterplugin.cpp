// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpngwriterplugin.h"

#include "kpngwritehandler.h"

// Tells Qt when this plug-in can write and makes the handler that does, which the caller then
// owns. Declining while this thread's handler delegates keeps Qt from choosing the plug-in again
// and recursing.
QImageIOPlugin::Capabilities KPngWriterPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    if (format.toLower() != "png" || (device && !device->isWritable()) || KPngWriteHandler::isDelegating())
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
