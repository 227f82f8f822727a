// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kresourcepaths.h"

#include <QIcon>
#include <QSize>

// Builds icon paths in the resource tree, and renders SVG icons through QIcon, which draws the
// vector at the size asked for.
QString getIconPath(const QString &name, const QString &suffix)
{
    return QStringLiteral(":/vantile/icons/%1%2").arg(name).arg(suffix);
}

QPixmap getSvgPixmap(const QString &name, const QSize &size)
{
    return QIcon(getIconPath(name, QStringLiteral(".svg"))).pixmap(size, QIcon::Normal, QIcon::Off);
}
