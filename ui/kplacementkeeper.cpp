// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kplacementkeeper.h"

#include <QEvent>
#include <QWidget>

KPlacementKeeper::KPlacementKeeper(QWidget *window)
    : QObject(window)
    , m_pWindow(window)
{
    window->installEventFilter(this);
}

void KPlacementKeeper::setPlacement(const QPoint &topLeft)
{
    m_placement = topLeft;
    m_bPending = true;
}

bool KPlacementKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pWindow && event->type() == QEvent::Paint && m_bPending) {
        m_bPending = false;
        // Moving to where Qt already believes the window is asks the window system nothing.
        if (m_pWindow->pos() != m_placement)
            m_pWindow->move(m_placement);
    }
    return QObject::eventFilter(watched, event);
}
