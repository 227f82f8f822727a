// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostwindowgeometry.h"

#include <QtMath>

namespace {

const QSize LeastSize(960, 640);
// The dialog's tallest page as at 96 dpi (the success page with a line of losses and the
// cloud row), with room for the longer of its translations and for fonts a little taller
// than ours; also update tst_hostwindowgeometry, and mind tst_hostroomfordialog, if the
// dialog grows.
const QSize DialogSize(720, 500);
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
