// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpluginwindows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

KPluginWindows::KPluginWindows(QObject *parent)
    : QObject(parent)
{
}

void KPluginWindows::watch(const std::function<void()> &entryPoint)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    entryPoint();
    m_windows.removeAll(nullptr);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Only the windows that close themselves for good: the plug-in's windows inside them
        // (an overlay) come and go with them.
        if (before.contains(window) || !window->testAttribute(Qt::WA_DeleteOnClose))
            continue;
        m_windows.append(window);
        window->installEventFilter(this);
    }
}

bool KPluginWindows::isAnyOpen() const
{
    for (const QPointer<QWidget> &window : m_windows) {
        if (window && window->isVisible())
            return true;
    }
    return false;
}

QRect KPluginWindows::locate(const QString &objectName) const
{
    for (const QPointer<QWidget> &window : m_windows) {
        if (!window || !window->isVisible())
            continue;
        for (QWidget *widget : window->findChildren<QWidget *>(objectName)) {
            if (widget->isVisible())
                return QRect(widget->mapToGlobal(QPoint()), widget->size());
        }
    }
    return QRect();
}

bool KPluginWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        auto *window = qobject_cast<QWidget *>(watched);
        const QPointer<QWidget> guard(window);
        // Later, once whatever hid it is done with it; a window shown again meanwhile stays.
        QTimer::singleShot(0, this, [guard] {
            if (guard && !guard->isVisible())
                guard->deleteLater();
        });
    }
    return QObject::eventFilter(watched, event);
}
