// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdpiscaling.h"

#include <klitestyle.h>

namespace {

// Scales 96 dpi lengths by KLiteStyle's factor; the integer and style sheet variants come through
// here, where 0 stays 0 without asking KLiteStyle.
double scaledLength(double length)
{
    return length == 0.0 ? 0.0 : KLiteStyle::dpiScaled(length);
}

} // namespace

double dpiScaleFactor()
{
    return KLiteStyle::dpiScaled(1.0);
}

int dpiScaledInt(int length)
{
    // The cast drops the fraction: 5 at 150 % is 7.5 and gives 7.
    return static_cast<int>(scaledLength(length));
}

QSize dpiScaledSize(int width, int height)
{
    return KLiteStyle::dpiScaledSize(width, height);
}

QSize dpiScaledSize(const QSize &size)
{
    return KLiteStyle::dpiScaledSize(size);
}

QMargins dpiScaledMargins(int left, int top, int right, int bottom)
{
    return KLiteStyle::dpiScaledMargins(left, top, right, bottom);
}

QString dpiStyleNumber(double length)
{
    return QStringLiteral("%1").arg(scaledLength(length));
}

QString dpiStyleFontSize(int pixels)
{
    // Rounds instead of truncating: 18 at 125 % is 22.5 and gives "23".
    return QString::number(qRound(scaledLength(pixels)));
}
