// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translucentwindows.h"

bool translucentWindowsShown()
{
    // The desktop is always composited.
    return true;
}
