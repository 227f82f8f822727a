// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QSize>

// Scaling of user-interface lengths to the resolution of the screen. Lengths are
// given as at 96 dpi; integer results are truncated toward zero.
class KLiteStyle
{
public:
    KLiteStyle() = delete;

    // The factor every length is multiplied by: the host's "scale_factor" option
    // when it holds a positive number, else the primary screen's logical dpi / 96 to
    // the nearest quarter and at least 1.
    static double dpiScale();

    static double dpiScaled(double length);
    static QSize dpiScaledSize(int width, int height);
    static QSize dpiScaledSize(const QSize &size);
    static QMargins dpiScaledMargins(int left, int top, int right, int bottom);
};
