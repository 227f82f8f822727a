// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <avelipc.h>

#include <QByteArray>
#include <QVector>

// One request as it went over the IPC channel.
struct KAvelIpcRequest
{
    QString requestId;
    QString method;
    QString typeName;
    // The record in Thrift's binary protocol; empty when it could not be serialised.
    QByteArray bytes;
};

// Every request sent in this process, oldest first, for the host's diagnostics and tests.
AVELIPC_EXPORT QVector<KAvelIpcRequest> avelIpcRequests();
