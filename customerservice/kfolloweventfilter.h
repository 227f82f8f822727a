// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the follower window centred over the anchor window: installed on the anchor, it
// moves the follower by as much as the anchor moved. A resize of the anchor moves nothing.
// The filter goes away with its follower, since it has nothing left to move.
class KFollowEventFilter : public QObject
{
    Q_OBJECT
public:
    KFollowEventFilter(QWidget *anchor, QWidget *follower, QObject *parent);

    void updatePosition();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_pAnchor;
    QPointer<QWidget> m_pFollower;
};
