// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fittotext.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

void fixSizeToText(QWidget *widget, const QSize &leastSize)
{
    // The style sheet's font is only known once the widget is polished.
    widget->ensurePolished();
    widget->setFixedSize(qMax(leastSize.width(), widget->sizeHint().width()), leastSize.height());
}

QSize grownToContents(const QSize &leastSize, const QSize &contentsSize)
{
    QSize grown = contentsSize;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        grown = grown.boundedTo(screen->availableSize());
    return leastSize.expandedTo(grown);
}

void growToContents(QWidget *window)
{
    window->ensurePolished();
    const QSize size = grownToContents(window->size(), window->minimumSizeHint());
    if (size != window->size())
        window->resize(size);
}
