// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fittotext.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QLabel>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QWidget>

void fixSizeToText(QWidget *widget, const QSize &leastSize)
{
    // The style sheet's font is only known once the widget is polished.
    widget->ensurePolished();
    widget->setFixedSize(qMax(leastSize.width(), widget->sizeHint().width()), leastSize.height());
}

QString breakPathToWidth(const QString &path, const QFontMetrics &metrics, int width)
{
    // Each part ends with its separator, the last one with the name.
    static const QRegularExpression part(QStringLiteral("[^/\\\\]*[/\\\\]?"));
    QStringList lines{QString()};
    QRegularExpressionMatchIterator parts = part.globalMatch(path);
    while (parts.hasNext()) {
        const QString next = parts.next().captured();
        if (next.isEmpty())
            continue;
        if (!lines.last().isEmpty() && metrics.horizontalAdvance(lines.last() + next) > width)
            lines.append(QString());
        lines.last() += next;
    }
    return lines.join(QLatin1Char('\n'));
}

QSize grownToContents(const QSize &leastSize, const QSize &contentsSize)
{
    QSize grown = contentsSize;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        grown = grown.boundedTo(screen->availableSize());
    return leastSize.expandedTo(grown);
}

void fixSizeToWrappedText(QLabel *label, int maxWidth)
{
    label->ensurePolished();
    // One pixel more than the text, so that rounding never breaks a line that fits.
    const int width = qMin(label->fontMetrics().horizontalAdvance(label->text()) + 1, maxWidth);
    label->setFixedSize(width, label->heightForWidth(width));
}

void growToContents(QWidget *window)
{
    window->ensurePolished();
    const QSize size = grownToContents(window->size(), window->minimumSizeHint());
    if (size != window->size())
        window->resize(size);
}
