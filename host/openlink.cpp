// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "openlink.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QToolTip>
#include <QUrl>
#include <QWidget>

// Hands the address to the desktop first; only if that fails, and there is a widget to place it
// by, a tooltip naming the address appears at that widget's lower left corner.
bool openLink(const QUrl &url, QWidget *from)
{
    if (QDesktopServices::openUrl(url))
        return true;
    if (from) {
        const QString note = QCoreApplication::translate("openLink", "No web browser could open this page: %1")
                                 .arg(url.toDisplayString());
        QToolTip::showText(from->mapToGlobal(QPoint(0, from->height())), note, from);
    }
    return false;
}
