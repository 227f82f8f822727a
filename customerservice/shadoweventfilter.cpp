// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shadoweventfilter.h"

#include <QWidget>

// Makes the target frameless and translucent and grows it by the band, then supplies the outlines
// of the card: contentPath is ringPath taken at the current shadow width, so both follow later
// width changes.
ShadowEventFilter::ShadowEventFilter(QObject *parent, QWidget *target, int shadowWidth, int radius,
                                     float strength, bool cornerClearance)
    : KEventFilter(parent, target, shadowWidth, radius, strength, cornerClearance)
{
    target->setWindowFlags(target->windowFlags() | Qt::FramelessWindowHint);
    target->setAttribute(Qt::WA_TranslucentBackground);
    target->resize(target->width() + 2 * shadowWidth, target->height() + 2 * shadowWidth);
    updateMargins();
}

QPainterPath ShadowEventFilter::contentPath()
{
    return ringPath(m_nShadowWidth);
}

QPainterPath ShadowEventFilter::ringPath(int index)
{
    const QRectF ring = m_pTarget->rect().adjusted(index, index, -index, -index);
    QPainterPath path;
    if (m_nRadius > 0) {
        // One pixel inwards takes one off the radius, keeping corners concentric: width 5 and
        // radius 4 give 9 at index 0, 4 at index 5.
        const qreal radius = m_nShadowWidth + m_nRadius - index;
        path.addRoundedRect(ring, radius, radius, Qt::AbsoluteSize);
    } else {
        path.addRect(ring);
    }
    return path;
}

void ShadowEventFilter::adjustMargins(QMargins &)
{
}
