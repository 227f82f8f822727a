// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "krunfonts.h"

#include <QByteArray>
#include <QString>
#include <QStringRef>

// The heading and body families of a theme, by KRunFonts::Script.
struct KThemeFonts
{
    QString major[3];
    QString minor[3];

    // Reads the font scheme of a theme part; what it lacks stays empty.
    static KThemeFonts read(const QByteArray &themeXml);
    // The KRunFonts::Script of a typeface element ("latin", "ea", "cs"); -1 for any other element.
    static int scriptOf(const QStringRef &element);
    // The family a typeface names: the theme's for "+mj-lt", "+mn-ea" and the like,
    // else the typeface itself.
    QString resolve(const QString &typeface) const;
};
