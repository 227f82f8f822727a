// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The families a run of text asks to be drawn in, as presentation programs pick the
// typeface: East Asian letters from the East Asian one, right-to-left and Indic scripts
// from the complex one, everything else (digits and punctuation too) from the Latin one.
namespace KRunFonts {
enum Script { Latin, EastAsian, Complex };
// Adds to `fonts` those of `families` (by Script) that `text` is drawn in and that are
// not there yet.
void addRequested(const QString &text, const QString (&families)[3], QStringList *fonts);
} // namespace KRunFonts
