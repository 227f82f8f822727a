// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kthemefonts_p.h"

#include <QXmlStreamReader>

// Turns theme font references into family names: reading streams the XML once into the major and
// minor arrays, and resolving only indexes them. Both use this mapping, so slots and reference
// codes agree.
int KThemeFonts::scriptOf(const QStringRef &element)
{
    if (element == QLatin1String("latin"))
        return KRunFonts::Latin;
    if (element == QLatin1String("ea"))
        return KRunFonts::EastAsian;
    if (element == QLatin1String("cs"))
        return KRunFonts::Complex;
    return -1;
}

KThemeFonts KThemeFonts::read(const QByteArray &themeXml)
{
    KThemeFonts fonts;
    QXmlStreamReader xml(themeXml);
    // Points at the array of the enclosing majorFont or minorFont and is null outside both, so a
    // latin, ea or cs elsewhere in the theme is ignored.
    QString *current = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("majorFont") || xml.name() == QLatin1String("minorFont"))
                current = nullptr;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("majorFont"))
            current = fonts.major;
        else if (xml.name() == QLatin1String("minorFont"))
            current = fonts.minor;
        else if (current && scriptOf(xml.name()) >= 0)
            current[scriptOf(xml.name())] = xml.attributes().value(QLatin1String("typeface")).toString();
    }
    // Damaged XML also ends the loop, so families read before the damage are kept.
    return fonts;
}

QString KThemeFonts::resolve(const QString &typeface) const
{
    // "+mj-lt": heading or body ("mj", "mn"), then the script ("lt", "ea", "cs").
    if (typeface.size() != 6 || !typeface.startsWith(QLatin1Char('+')) || typeface.at(3) != QLatin1Char('-'))
        return typeface;
    const QStringRef kind = typeface.midRef(1, 2);
    const QStringRef code = typeface.midRef(4);
    // Only Latin's code differs from its element name; ea and cs match theirs.
    const int script = code == QLatin1String("lt") ? KRunFonts::Latin : scriptOf(code);
    if (script < 0 || (kind != QLatin1String("mj") && kind != QLatin1String("mn")))
        return typeface;
    // "+mn-ea" gives minor[KRunFonts::EastAsian], an empty string if the theme gave no such
    // family.
    return kind == QLatin1String("mj") ? major[script] : minor[script];
}
