// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keventfilter.h"

// Makes its target a frameless, translucent card with rounded corners and a shadow band
// shadowWidth pixels wide on every side; the target grows by that band. The caller
// installs the filter on the target.
class ShadowEventFilter : public KEventFilter
{
    Q_OBJECT
public:
    ShadowEventFilter(QObject *parent, QWidget *target, int shadowWidth, int radius, float strength,
                      bool cornerClearance);

protected:
    QPainterPath contentPath() override;
    QPainterPath ringPath(int index) override;
    void adjustMargins(QMargins &margins) override;
};
