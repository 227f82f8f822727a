// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

// How every widget of the plug-in scales its lengths, which it writes as at 96 dpi.

// The host's scaling factor (1 at 96 dpi, 1.5 at 150 %).
double dpiScaleFactor();

// A scaled length where an integer is needed (fixed sizes, spacings, margins):
// truncated toward zero; 0 stays 0.
int dpiScaledInt(int length);
QSize dpiScaledSize(int width, int height);
QSize dpiScaledSize(const QSize &size);
QMargins dpiScaledMargins(int left, int top, int right, int bottom);

// A scaled length for a "%1px" placeholder of a style sheet, in QString::arg(double)'s
// general format with six significant digits: 1 at 150 % gives "1.5", 12 gives "18".
QString dpiStyleNumber(double length);
// A scaled font size for a "%1px" placeholder, in whole pixels: style sheets ignore a
// fractional one (18 at 125 % would be 22.5) and draw the widget's default font instead.
QString dpiStyleFontSize(int pixels);
