// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kfilenamebytes.h"

namespace {

// The range decodeFileName() keeps stray bytes in: no valid UTF-8 decodes to it.
constexpr ushort KeptByteBase = 0xdc00;

bool isKeptByte(QChar c)
{
    return c.unicode() >= KeptByteBase + 0x80 && c.unicode() <= KeptByteBase + 0xff;
}

} // namespace

QString decodeFileName(const QByteArray &bytes)
{
    QString text;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int size = bytes.size();
    for (int i = 0; i < size;) {
        const unsigned char lead = data[i];
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        bool valid = length > 0 && i + length <= size;
        for (int k = 1; valid && k < length; ++k)
            valid = (data[i + k] & 0xc0) == 0x80;
        const QString decoded = valid ? QString::fromUtf8(bytes.constData() + i, length) : QString();
        // fromUtf8 also refuses overlong forms and surrogates, with U+FFFD.
        if (valid && !decoded.contains(QChar::ReplacementCharacter)) {
            text += decoded;
            i += length;
        } else {
            text += QChar(ushort(KeptByteBase + data[i]));
            ++i;
        }
    }
    return text;
}

QByteArray encodeFileName(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    int run = 0; // start of the text not yet encoded
    for (int i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isKeptByte(name.at(i)))
            continue;
        bytes += name.midRef(run, i - run).toUtf8();
        if (i < name.size())
            bytes += char(name.at(i).unicode() - KeptByteBase);
        run = i + 1;
    }
    return bytes;
}
