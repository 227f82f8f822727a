// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// A thin frame with a soft inner shading along the edges of a frameless window.
// It lies over the target's children without taking any input, and lives as long
// as its parent (the target itself or one of the target's ancestors).
class KLiteShadowBorder : public QWidget
{
    Q_OBJECT
public:
    // shadowWidth is unscaled; bDarkTheme draws a light frame for dark windows.
    KLiteShadowBorder(QWidget *target, QWidget *parent, bool bDarkTheme, int shadowWidth);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followTarget();

    QPointer<QWidget> m_pTarget;
    bool m_bDarkTheme;
    int m_nShadowWidth;
};
