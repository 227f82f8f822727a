// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kliteshadowborder.h"

#include "klitestyle.h"

#include <QEvent>
#include <QPainter>

// Draws a thin outline with a fading inner shadow over a target widget, letting mouse events
// through. The frame is a child of the given parent, or of the target itself when there is none.
// Event filters keep it in place: the target's moves and resizes run followTarget().
KLiteShadowBorder::KLiteShadowBorder(QWidget *target, QWidget *parent, bool bDarkTheme, int shadowWidth)
    : QWidget(parent ? parent : target)
    , m_pTarget(target)
    , m_bDarkTheme(bDarkTheme)
    , m_nShadowWidth(static_cast<int>(KLiteStyle::dpiScaled(shadowWidth)))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (m_pTarget)
        m_pTarget->installEventFilter(this);
    // When the parent is the target, the filter installed above already sees its ChildAdded
    // events.
    if (parentWidget() && parentWidget() != m_pTarget)
        parentWidget()->installEventFilter(this);
    followTarget();
}

bool KLiteShadowBorder::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        if (watched == m_pTarget)
            followTarget();
        break;
    case QEvent::ChildAdded:
        // Children created after the frame would otherwise cover it.
        if (watched == parentWidget())
            raise();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void KLiteShadowBorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor tone = m_bDarkTheme ? QColor(Qt::white) : QColor(Qt::black);
    QColor line = tone;
    line.setAlpha(48);
    painter.setPen(line);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int i = 1; i < m_nShadowWidth; ++i) {
        // The cube makes the rings fade quickly inwards. At a width of 10, ring 1 gets alpha 14 *
        // 0.729 = 10, ring 5 gets 1, and from ring 6 on the value truncates to 0.
        const double fade = 1.0 - double(i) / m_nShadowWidth;
        QColor ring = tone;
        ring.setAlpha(static_cast<int>(14 * fade * fade * fade));
        painter.setPen(ring);
        painter.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
    }
}

void KLiteShadowBorder::followTarget()
{
    QWidget *owner = parentWidget();
    if (!m_pTarget || !owner)
        return;
    // The geometry is in the parent's coordinates, so it starts at the origin here and is mapped
    // otherwise.
    if (owner == m_pTarget)
        setGeometry(m_pTarget->rect());
    else if (owner->isAncestorOf(m_pTarget))
        setGeometry(QRect(m_pTarget->mapTo(owner, QPoint()), m_pTarget->size()));
    raise();
}
