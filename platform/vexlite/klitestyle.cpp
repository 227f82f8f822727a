// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "klitestyle.h"

#include <khostsettings.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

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
    return dpi > 0.0 ? dpi / 96.0 : 1.0;
}

} // namespace

double KLiteStyle::dpiScale()
{
    bool ok = false;
    const double configured = KHostSettings::value(KHostSettings::ScaleFactor).toDouble(&ok);
    if (ok && qIsFinite(configured) && configured > 0.0)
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
