// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "klinkaddress.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A space pasted before or after an address is no part of it, to any program.
QString withoutSpacesAround(const QString &address)
{
    int start = 0;
    int end = address.size();
    while (start < end && address.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && address.at(end - 1) == QLatin1Char(' '))
        --end;
    return address.mid(start, end - start);
}

// "user:password@host" of "http://user:password@host/path".
QString authorityOf(const QString &address)
{
    const int start = address.indexOf(QLatin1String("//"));
    if (start < 0)
        return QString();
    int end = address.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int found = address.indexOf(stop, start + 2);
        if (found >= 0)
            end = qMin(end, found);
    }
    return address.mid(start + 2, end - start - 2);
}

// The mail address with only the fields that write a mail: copies, subject and text.
QString keptMailFields(const QString &address, bool *dropped)
{
    const int query = address.indexOf(QLatin1Char('?'));
    if (query < 0)
        return address;
    QStringList kept;
    const QStringList fields = address.mid(query + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &field : fields) {
        const QString name = QUrl::fromPercentEncoding(field.section(QLatin1Char('='), 0, 0).toUtf8()).trimmed();
        if (name.compare(QLatin1String("cc"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("subject"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("body"), Qt::CaseInsensitive) == 0)
            kept.append(field);
    }
    *dropped = kept.size() != fields.size();
    return address.left(query) + (kept.isEmpty() ? QString() : QLatin1Char('?') + kept.join(QLatin1Char('&')));
}

} // namespace

KLinkAddress KLinkAddress::judge(const QString &address)
{
    KLinkAddress judged;
    const QString trimmed = withoutSpacesAround(address);
    // Encoded line breaks are line breaks to the program that opens the address.
    if (hasControlCharacter(trimmed) || hasControlCharacter(QUrl::fromPercentEncoding(trimmed.toUtf8()))) {
        judged.verdict = WithControlCharacters;
        return judged;
    }
    const QString scheme = trimmed.section(QLatin1Char(':'), 0, 0).toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!web && scheme != QLatin1String("mailto")) {
        judged.verdict = NotWebOrMail;
        return judged;
    }
    if (web && authorityOf(trimmed).contains(QLatin1Char('@'))) {
        judged.verdict = WithCredentials;
        return judged;
    }
    judged.strAddress = web ? trimmed : keptMailFields(trimmed, &judged.bFieldsDropped);
    const QUrl kept(judged.strAddress);
    const bool opens = kept.isValid() && (web ? !kept.host().isEmpty() : !kept.path().isEmpty());
    judged.verdict = opens ? Kept : Malformed;
    if (!opens) {
        judged.strAddress.clear();
        judged.bFieldsDropped = false;
    }
    return judged;
}

bool KLinkAddress::isSafe(const QString &address)
{
    const KLinkAddress judged = judge(address);
    return judged.verdict == Kept && judged.strAddress == address;
}
