// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "klitestyle.h"

#include <khostsettings.h>

#include <QGuiApplication>
#include <QScreen>

namespace {

int scaledInt(int length, double factor)
{
    return static_cast<int>(length * factor);
}

double screenScale()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1.0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 0.0;
    // In the steps a desktop's scaling setting offers, never below 100 %: X servers derive
    // odd resolutions such as 93 or 101 dpi from a monitor's size, and a factor just off 1
    // makes every font size in a style sheet fractional, which Qt ignores.
    return qMax(1.0, qRound(dpi / 96.0 * 4) / 4.0);
}

} // namespace

double KLiteStyle::dpiScale()
{
    // The host refuses a factor out of range when it starts; here such a factor is the
    // screen's.
    double configured = 0.0;
    QString ignored;
    if (KHostSettings::number(KHostSettings::ScaleFactor, 0.0, KHostSettings::MinScaleFactor,
                              KHostSettings::MaxScaleFactor, &configured, &ignored)
        && configured > 0.0)
        return configured;
    return screenScale();
}

double KLiteStyle::dpiScaled(double length)
{
    return length * dpiScale();
}

QSize KLiteStyle::dpiScaledSize(int width, int height)
{
    const double factor = dpiScale();
    return QSize(scaledInt(width, factor), scaledInt(height, factor));
}

QSize KLiteStyle::dpiScaledSize(const QSize &size)
{
    return dpiScaledSize(size.width(), size.height());
}

QMargins KLiteStyle::dpiScaledMargins(int left, int top, int right, int bottom)
{
    const double factor = dpiScale();
    return QMargins(scaledInt(left, factor), scaledInt(top, factor),
                    scaledInt(right, factor), scaledInt(bottom, factor));
}
