// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "krunfonts.h"

#include "kmetricfonts.h"

namespace KRunFonts {

namespace {

void scriptsOf(const QString &text, bool used[3])
{
    bool visible = false;
    for (const uint code : text.toUcs4()) {
        switch (QChar::script(code)) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo:
        case QChar::Script_Yi:
            used[EastAsian] = true;
            break;
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            visible = visible || !QChar::isSpace(code);
            break;
        default:
            used[Complex] = true;
        }
    }
    used[Latin] = visible;
}

} // namespace

void addRequested(const QString &text, const QString (&families)[3], QStringList *fonts)
{
    bool used[3] = {false, false, false};
    scriptsOf(text, used);
    for (int script = Latin; script <= Complex; ++script) {
        if (!used[script])
            continue;
        const QString &family = families[script];
        // Decks often name a Latin family for East Asian text; every program draws such
        // text from a font that has the letters, so that is no loss.
        if (script == EastAsian && !KMetricFonts::equivalents(family).isEmpty())
            continue;
        if (!family.isEmpty() && !fonts->contains(family))
            fonts->append(family);
    }
}

} // namespace KRunFonts
