// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kxmlcharacters_p.h"

#include <QRegularExpression>

namespace {

// Longer than any character reference to a code point there is ("&#x0010FFFF;").
constexpr int MaxReferenceLength = 16;

bool isAllowed(quint32 codePoint)
{
    return codePoint == 0x9 || codePoint == 0xA || codePoint == 0xD || (codePoint >= 0x20 && codePoint <= 0xD7FF)
           || (codePoint >= 0xE000 && codePoint <= 0xFFFD) || (codePoint >= 0x10000 && codePoint <= 0x10FFFF);
}

bool isUtf16(const QByteArray &part)
{
    return part.startsWith("\xff\xfe") || part.startsWith("\xfe\xff")
           || (part.size() > 1 && (part.at(0) == '\0' || part.at(1) == '\0'));
}

// Whether the XML declaration names an encoding other than UTF-8, which is what a part
// without one is in.
bool declaresOtherEncoding(const QByteArray &part)
{
    static const QRegularExpression declaration(
        QStringLiteral("^(?:\\xef\\xbb\\xbf)?<\\?xml[^>]*\\bencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(part.left(200)));
    return match.hasMatch() && match.captured(1).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0
           && match.captured(1).compare(QLatin1String("UTF8"), Qt::CaseInsensitive) != 0;
}

// The length of the character reference at `at` ("&#1;", "&#x1B;") to a code point XML does
// not allow; 0 for anything else.
int forbiddenReferenceLength(const QByteArray &part, int at)
{
    if (part.at(at) != '&' || at + 1 >= part.size() || part.at(at + 1) != '#')
        return 0;
    const int end = part.indexOf(';', at + 2);
    if (end < 0 || end - at > MaxReferenceLength)
        return 0;
    const bool hex = part.at(at + 2) == 'x';
    bool valid = false;
    const quint64 codePoint = part.mid(at + (hex ? 3 : 2), end - at - (hex ? 3 : 2)).toULongLong(&valid, hex ? 16 : 10);
    // Digits that make no number are the parser's to refuse, as any other damage.
    if (!valid)
        return 0;
    return codePoint > 0x10FFFF || !isAllowed(quint32(codePoint)) ? end - at + 1 : 0;
}

// The length of the UTF-8 sequence at `at` when it encodes an allowed character; 0 when
// it is no UTF-8 or encodes a character XML does not allow.
int allowedSequenceLength(const QByteArray &part, int at)
{
    const auto byte = [&part](int i) { return quint8(part.at(i)); };
    const quint8 lead = byte(at);
    int length = 0;
    quint32 codePoint = 0;
    quint32 smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > part.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    return codePoint >= smallest && isAllowed(codePoint) ? length : 0;
}

} // namespace

namespace KXmlCharacters {

QByteArray withoutForbidden(const QByteArray &part, bool *changed)
{
    *changed = false;
    if (isUtf16(part))
        return part;
    const bool utf8 = !declaresOtherEncoding(part);
    QByteArray kept;
    kept.reserve(part.size());
    for (int at = 0; at < part.size();) {
        const quint8 byte = quint8(part.at(at));
        int length = 1;
        bool keep = true;
        if (byte < 0x20) {
            keep = byte == '\t' || byte == '\n' || byte == '\r';
        } else if (byte == '&') {
            const int reference = forbiddenReferenceLength(part, at);
            keep = reference == 0;
            length = qMax(1, reference);
        } else if (byte >= 0x80 && utf8) {
            const int sequence = allowedSequenceLength(part, at);
            keep = sequence > 0;
            // A sequence that is UTF-8 but names a forbidden character goes whole;
            // a byte that starts no sequence goes alone.
            length = qMax(1, sequence);
            if (!keep && byte >= 0xE0 && byte <= 0xEF && at + 2 < part.size()
                && (quint8(part.at(at + 1)) & 0xC0) == 0x80 && (quint8(part.at(at + 2)) & 0xC0) == 0x80)
                length = 3;
        }
        if (keep)
            kept.append(part.constData() + at, length);
        else
            *changed = true;
        at += length;
    }
    return *changed ? kept : part;
}

} // namespace KXmlCharacters
