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

void KPluginWindows::setOwner(WId window)
{
    if (m_pOwner && m_pOwner->winId() == window)
        return;
    delete m_pOwner;
    m_pOwner = window ? QWindow::fromWinId(window) : nullptr;
    if (m_pOwner)
        m_pOwner->setParent(nullptr);
}

void KPluginWindows::watch(const std::function<void()> &entryPoint)
{
    m_before = QApplication::topLevelWidgets();
    // Their show events come before they are mapped.
    m_bWatching = true;
    qApp->installEventFilter(this);
    entryPoint();
    qApp->removeEventFilter(this);
    m_bWatching = false;
    m_windows.removeAll(nullptr);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Only the windows that close themselves for good: the plug-in's windows inside them
        // (an overlay) come and go with them.
        if (m_before.contains(window) || !window->testAttribute(Qt::WA_DeleteOnClose))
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

void KPluginWindows::giveOwner(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!m_pOwner || !handle || handle->transientParent())
        return;
    handle->setTransientParent(m_pOwner);
    // The owner's frame as the window manager placed it.
    const QRect owner(m_pOwner->mapToGlobal(QPoint()), m_pOwner->geometry().size());
    if (owner.isValid()) {
        QRect placed(QPoint(), window->frameGeometry().size());
        placed.moveCenter(owner.center());
        window->move(placed.topLeft());
    }
}

bool KPluginWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (m_bWatching && event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && !m_before.contains(window))
            giveOwner(window);
    }
    if (event->type() == QEvent::Hide && m_windows.contains(qobject_cast<QWidget *>(watched))) {
        auto *window = qobject_cast<QWidget *>(watched);
        const QPointer<QWidget> guard(window);
        // Later, once whatever hid it is done with it; a window shown again meanwhile stays.
        QTimer::singleShot(0, this, [this, guard] {
            if (guard && !guard->isVisible())
                guard->deleteLater();
            if (!isAnyOpen())
                Q_EMIT allClosed();
        });
    }
    return QObject::eventFilter(watched, event);
}
