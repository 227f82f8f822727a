// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kimpressdeck.h"

#include <QByteArray>

// A presentation as read in LibreOffice's process, in one message to the companion: read
// there, on LibreOffice's main thread, it takes a tenth of the time the companion takes
// to read it call by call over the pipe.
class KImpressDeckMessage
{
public:
    KImpressDeckMessage() = delete;

    static QByteArray encode(const KImpressDeck::Contents &contents);
    // False for anything but a message encode() wrote: contents is then left as it was.
    static bool decode(const QByteArray &message, KImpressDeck::Contents *contents);
};
