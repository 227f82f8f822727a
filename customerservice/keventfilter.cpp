// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keventfilter.h"

#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QMargins>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <QtMath>

#include <cmath>

KEventFilter::KEventFilter(QObject *parent, QWidget *target, int shadowWidth, int radius, float strength,
                           bool cornerClearance)
    : QObject(parent)
    , m_pTarget(target)
    , m_nShadowWidth(shadowWidth)
    , m_nRadius(radius)
    , m_bCornerClearance(cornerClearance)
    , m_fStrength(strength)
{
}

void KEventFilter::setShadowWidth(int width)
{
    if (width == m_nShadowWidth)
        return;
    const int grow = 2 * (width - m_nShadowWidth);
    m_pTarget->resize(m_pTarget->width() + grow, m_pTarget->height() + grow);
    m_nShadowWidth = width;
    updateMargins();
    repaintTarget();
}

void KEventFilter::setStrength(float strength)
{
    // Written so that NaN, which compares false with everything, ends up as 0.
    if (!(strength > 0.0f))
        strength = 0.0f;
    else if (strength >= 1.0f)
        strength = 1.0f;
    if (strength == m_fStrength)
        return;
    m_fStrength = strength;
    repaintTarget();
}

void KEventFilter::setCornerClearance(bool on)
{
    if (on == m_bCornerClearance)
        return;
    m_bCornerClearance = on;
    updateMargins();
    repaintTarget();
}

void KEventFilter::updateMargins()
{
    int margin = m_nShadowWidth;
    // How far the rounded corner reaches into the card along its diagonal.
    if (m_bCornerClearance)
        margin = static_cast<int>((std::sqrt(2.0f) - 1.0f) * static_cast<float>(m_nRadius) + m_nShadowWidth);
    QMargins margins = margin > 0 ? QMargins(margin, margin, margin, margin) : QMargins();
    adjustMargins(margins);
    m_pTarget->setContentsMargins(margins);
}

int KEventFilter::ringAlpha(int index) const
{
    const float ratio = static_cast<float>(m_nShadowWidth - index) / static_cast<float>(m_nShadowWidth);
    return static_cast<int>(m_fStrength * 25 * (2 - std::log(ratio * std::exp(2.0) + 0.1)));
}

void KEventFilter::repaintTarget()
{
    if (m_pTarget->isVisible())
        m_pTarget->update();
}

bool KEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched || !event || watched != m_pTarget || event->type() != QEvent::Paint)
        return false;

    QPainter painter(m_pTarget);
    painter.setClipRect(m_pTarget->rect());
    // Where nothing composites a window over what lies below it, the band's translucent
    // black would show as black: it is drawn over an opaque stand-in for what lies below.
    const QColor underlay = qvariant_cast<QColor>(m_pTarget->property("_underlay_"));
    if (underlay.isValid())
        painter.fillRect(m_pTarget->rect(), underlay);
    painter.save();
    QColor ringColour(0, 0, 0, 0);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_nShadowWidth; ++i) {
        QPainterPath path = ringPath(i);
        if (path.isEmpty())
            break;
        path.setFillRule(Qt::WindingFill);
        ringColour.setAlpha(ringAlpha(i));
        painter.setPen(ringColour);
        painter.drawPath(path);
    }
    painter.restore();
    paintContent(&painter);
    return false;
}

void KEventFilter::paintContent(QPainter *painter)
{
    const QPainterPath path = contentPath();
    if (path.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor border = qvariant_cast<QColor>(m_pTarget->property("_bordercolor_"));
    if (border.isValid()) {
        painter->setPen(border);
        painter->drawPath(path);
        painter->setPen(Qt::NoPen);
    }
    // Drawn after the border, so the fill covers the border line's inner half.
    painter->fillPath(path, qvariant_cast<QBrush>(m_pTarget->property("_background_")));
    painter->restore();
}
