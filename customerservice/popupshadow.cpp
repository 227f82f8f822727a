// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "popupshadow.h"

#include "shadoweventfilter.h"

#include <kdpiscaling.h>
#include <translucentwindows.h>

#include <QColor>
#include <QVariant>
#include <QWidget>

void installPopupShadow(QWidget *popup, bool cornerClearance)
{
    // Built wide and strong, then narrowed and softened: the popup ends up grown by
    // twice the final width.
    auto *shadow = new ShadowEventFilter(popup, popup, dpiScaledInt(10), dpiScaledInt(4), 1.0f, false);
    shadow->setCornerClearance(cornerClearance);
    shadow->setShadowWidth(dpiScaledInt(5));
    shadow->setStrength(0.5f);
    popup->setProperty("_background_", QColor(Qt::white));
    popup->setProperty("_bordercolor_", QColor(0, 0, 0, 61));
    // A popup of its own window over the dialog's light page; one inside another window
    // is composited by Qt over what it covers.
    if (popup->isWindow() && !translucentWindowsShown())
        popup->setProperty("_underlay_", QColor(Qt::white));
    popup->installEventFilter(shadow);
}
