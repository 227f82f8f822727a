// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The style sheet with every "<digits>px" length multiplied by scaleFactor and written in
// the general format with six significant digits: "font: 12px" at 1.5 gives
// "font: 18px". Digits glued to a word before "px" are scaled all the same; written
// numbers are never scanned again. A font size is rounded to whole pixels, since a
// fractional one is ignored by the style sheet: "font-size: 11px" at 1.25 gives "14px".
QString scaleStyleSheet(const QString &styleSheet, double scaleFactor);
