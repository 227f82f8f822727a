// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the screen shows what lies behind a window's see-through parts; without a
// compositor (X11 only) they come out black.
bool translucentWindowsShown();
