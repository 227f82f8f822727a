// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Where the host's window opens on a screen whose free area is `available`: 960 × 640, or
// larger where the plug-in's dialog at the scale factor `scale`, centred over the window,
// would cover the window's menus and toolbar (`menusHeight` high) or its sides, and
// centred in that area. The window never grows past the area less the window manager's
// frame; on a screen too small for both, the dialog covers part of the menus.
QRect hostWindowGeometry(const QRect &available, double scale, int menusHeight);
