// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Keeps Qt's idea of where a new frameless window is in step with the window manager's.
// A window manager that wraps a new window in a frame may report it at the frame's
// corner before it places the frame, and then not report the place (openbox does, now
// and then): Qt believes the window sits at (0, 0), and drags, the windows centred over
// it and its resizing go astray. Asking once more for the place it was shown at, when
// the window is first drawn and so placed, makes both agree.
class KPlacementKeeper : public QObject
{
    Q_OBJECT
public:
    // Installs itself on `window` and is owned by it.
    explicit KPlacementKeeper(QWidget *window);

    // Where the window was put when it was shown.
    void setPlacement(const QPoint &topLeft);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_pWindow = nullptr;
    QPoint m_placement;
    bool m_bPending = false;
};
