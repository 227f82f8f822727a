// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kfolloweventfilter.h"

#include <QEvent>
#include <QWidget>

KFollowEventFilter::KFollowEventFilter(QWidget *anchor, QWidget *follower, QObject *parent)
    : QObject(parent)
    , m_pAnchor(anchor)
    , m_pFollower(follower)
{
    connect(follower, &QObject::destroyed, this, &QObject::deleteLater);
}

namespace {

// A hidden window's native position lags behind move() until it is shown again, so a
// window is placed by its own geometry, which is always up to date.
QPoint globalCentre(const QWidget *widget)
{
    const QPoint centre = widget->rect().center();
    return widget->isWindow() ? widget->geometry().topLeft() + centre : widget->mapToGlobal(centre);
}

} // namespace

void KFollowEventFilter::updatePosition()
{
    if (!m_pAnchor || !m_pFollower)
        return;
    const QPoint offset = globalCentre(m_pAnchor) - globalCentre(m_pFollower);
    if (!offset.isNull())
        m_pFollower->move(m_pFollower->pos() + offset);
}

bool KFollowEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->isWidgetType() && watched == m_pAnchor && event->type() == QEvent::Move)
        updatePosition();
    return QObject::eventFilter(watched, event);
}
