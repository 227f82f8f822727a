// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostwindowgeometry.h"

#include <QtMath>

namespace {

const QSize LeastSize(960, 640);
// The dialog as at 96 dpi, with room for the longer of its translations; also update
// tst_hostwindowgeometry if the dialog grows.
const QSize DialogSize(720, 480);
// The window's sides beside the dialog, and what a window manager's frame takes.
constexpr int SideMargin = 40;
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 48;

} // namespace

QRect hostWindowGeometry(const QRect &available, double scale, int menusHeight)
{
    // The dialog is centred over the window: below the menus at the top, so as much again
    // at the bottom.
    const QSize needed(qCeil(DialogSize.width() * scale) + 2 * SideMargin,
                       qCeil(DialogSize.height() * scale) + 2 * menusHeight);
    const QSize room(available.width() - FrameWidth, available.height() - FrameHeight);
    QRect window(QPoint(), needed.expandedTo(LeastSize).boundedTo(room));
    window.moveCenter(available.center());
    return window;
}
