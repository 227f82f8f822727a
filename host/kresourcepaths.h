// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

class QSize;

// The path of an icon in the ":/vantile/icons/" tree: getIconPath("select", ".svg").
QString getIconPath(const QString &name, const QString &suffix);

// The SVG icon of that name rendered at size, which the caller has already scaled;
// a null pixmap for a name that is not in the tree.
QPixmap getSvgPixmap(const QString &name, const QSize &size);
