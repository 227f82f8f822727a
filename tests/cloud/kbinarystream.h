// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <memory>

// Thrift's binary protocol over memory, as the cloud channel uses it: empty to write a
// record into, or over given bytes to read one from.
struct KBinaryStream
{
    using TMemoryBuffer = apache::thrift::transport::TMemoryBuffer;

    KBinaryStream()
        : buffer(std::make_shared<TMemoryBuffer>())
        , protocol(buffer)
    {
    }

    explicit KBinaryStream(const QByteArray &bytes)
        : source(bytes)
        , buffer(std::make_shared<TMemoryBuffer>(reinterpret_cast<uint8_t *>(source.data()), uint32_t(source.size()),
                                                 TMemoryBuffer::OBSERVE))
        , protocol(buffer)
    {
    }

    Q_DISABLE_COPY(KBinaryStream) // an observing buffer points into this stream's own bytes

    QByteArray written() const { return QByteArray::fromStdString(buffer->getBufferAsString()); }

    template<typename Record>
    Record read()
    {
        Record record;
        record.read(&protocol);
        return record;
    }

    QByteArray source; // what an observing buffer reads from
    std::shared_ptr<TMemoryBuffer> buffer;
    apache::thrift::protocol::TBinaryProtocol protocol;
};
