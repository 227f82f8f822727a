# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Decodes one Thrift struct in the binary protocol without knowing its definition and
prints its fields as JSON: [{"id": .., "type": .., "value": ..}, ...] in wire order.
A list is {"elementType": .., "items": [..]}, a map {"keyType": .., "valueType": ..,
"entries": [[key, value], ..]} in wire order. Usage: decoderecord.py FILE"""
import json
import sys

from thrift.protocol.TBinaryProtocol import TBinaryProtocol
from thrift.Thrift import TType
from thrift.transport.TTransport import TMemoryBuffer


def read_value(protocol, ttype):
    if ttype == TType.STRING:
        return protocol.readBinary().decode("utf-8")
    if ttype == TType.BOOL:
        return protocol.readBool()
    if ttype == TType.I32:
        return protocol.readI32()
    if ttype == TType.LIST:
        element_type, size = protocol.readListBegin()
        items = [read_value(protocol, element_type) for _ in range(size)]
        protocol.readListEnd()
        return {"elementType": element_type, "items": items}
    if ttype == TType.MAP:
        key_type, value_type, size = protocol.readMapBegin()
        entries = [[read_value(protocol, key_type), read_value(protocol, value_type)] for _ in range(size)]
        protocol.readMapEnd()
        return {"keyType": key_type, "valueType": value_type, "entries": entries}
    raise ValueError("unexpected wire type %d" % ttype)


def main():
    with open(sys.argv[1], "rb") as stream:
        data = stream.read()
    buffer = TMemoryBuffer(data)
    protocol = TBinaryProtocol(buffer)
    fields = []
    protocol.readStructBegin()
    while True:
        _, ttype, fid = protocol.readFieldBegin()
        if ttype == TType.STOP:
            break
        fields.append({"id": fid, "type": ttype, "value": read_value(protocol, ttype)})
        protocol.readFieldEnd()
    protocol.readStructEnd()
    if buffer.cstringio_buf.read():
        raise ValueError("bytes left after the struct")
    json.dump(fields, sys.stdout)


if __name__ == "__main__":
    main()
