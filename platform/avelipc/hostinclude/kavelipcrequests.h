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

// For tests. Requests are kept from the call with true on, until a call with false, which
// forgets them; none are kept before.
AVELIPC_EXPORT void recordAvelIpcRequests(bool record);
// The requests kept, oldest first.
AVELIPC_EXPORT QVector<KAvelIpcRequest> avelIpcRequests();

// For tests. While held, every upload the cloud service copies waits between two blocks
// of its copy, its partial file in the cloud folder, until released or the host quits
// (which lets every copy finish).
AVELIPC_EXPORT void holdAvelIpcUploads(bool held);
// Uploads the cloud service has taken and not yet answered.
AVELIPC_EXPORT int avelIpcUploadsUnderWay();
