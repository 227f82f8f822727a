// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPainterPath>

class QMargins;
class QPainter;
class QWidget;

// Paints a card with a soft shadow band from its target's own paint events: rings of
// growing opacity from the target's edge inwards, then the card's border (the target's
// "_bordercolor_" property) and its fill ("_background_"). The target's children are
// drawn over the card. The shapes come from the concrete filter. A target with an
// "_underlay_" colour gets it under the band, so nothing of it stays see-through.
class KEventFilter : public QObject
{
    Q_OBJECT
public:
    // Lengths in pixels, already scaled.
    void setShadowWidth(int width);
    // Clamped to 0..1; NaN counts as 0.
    void setStrength(float strength);
    void setCornerClearance(bool on);
    // Contents margins that keep the target's layout inside the card.
    void updateMargins();
    void paintContent(QPainter *painter);

    int shadowWidth() const { return m_nShadowWidth; }
    float strength() const { return m_fStrength; }
    // The opacity of ring index (0 is the target's edge) at the current width and strength.
    int ringAlpha(int index) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    KEventFilter(QObject *parent, QWidget *target, int shadowWidth, int radius, float strength,
                 bool cornerClearance);

    virtual QPainterPath contentPath() = 0;
    virtual QPainterPath ringPath(int index) = 0;
    virtual void adjustMargins(QMargins &margins) = 0;

    void repaintTarget();

    QWidget *m_pTarget;
    int m_nShadowWidth;
    int m_nRadius;
    bool m_bCornerClearance;
    float m_fStrength;
};
