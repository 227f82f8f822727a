// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translucentwindows.h"

#include <QX11Info>

bool translucentWindowsShown()
{
    // Wayland always composites, and so does the offscreen platform's grab.
    return !QX11Info::isPlatformX11() || QX11Info::isCompositingManagerRunning();
}
