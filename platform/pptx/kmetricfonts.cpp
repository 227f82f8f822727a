// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kmetricfonts.h"

#include <QMap>

namespace KMetricFonts {

// Finds fonts that can stand in for a family name. squeezed() reduces a name to its lower-case
// letters and digits, and equivalents() looks that form up in a fixed table.
QString squeezed(const QString &family)
{
    QString letters;
    for (const QChar c : family) {
        if (c.isLetterOrNumber())
            letters += c.toLower();
    }
    return letters;
}

// "Times New Roman" becomes "timesnewroman" and gives "liberationserif" and "tinos". The results
// are squeezed too, so compare them with squeezed names. A family that is not in the table gives
// an empty list.
QStringList equivalents(const QString &family)
{
    static const QMap<QString, QStringList> table = {
        {QStringLiteral("arial"), {QStringLiteral("liberationsans"), QStringLiteral("arimo")}},
        {QStringLiteral("helvetica"), {QStringLiteral("liberationsans"), QStringLiteral("arimo")}},
        {QStringLiteral("arialnarrow"), {QStringLiteral("liberationsansnarrow")}},
        {QStringLiteral("timesnewroman"), {QStringLiteral("liberationserif"), QStringLiteral("tinos")}},
        {QStringLiteral("times"), {QStringLiteral("liberationserif"), QStringLiteral("tinos")}},
        {QStringLiteral("couriernew"), {QStringLiteral("liberationmono"), QStringLiteral("cousine")}},
        {QStringLiteral("courier"), {QStringLiteral("liberationmono"), QStringLiteral("cousine")}},
        {QStringLiteral("calibri"), {QStringLiteral("carlito")}},
        {QStringLiteral("cambria"), {QStringLiteral("caladea")}},
    };
    return table.value(squeezed(family));
}

} // namespace KMetricFonts
