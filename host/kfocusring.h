// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// A ring drawn around the control of its window that has the keyboard focus, once the
// user moves the focus by keyboard (Tab, Shift+Tab), and while the window has the keys;
// a click hides it again. The
// plug-in's style sheets turn the style's own focus frames off, and a mouse user does
// not need one, so the windows look as designed until someone tabs through them.
class KFocusRing : public QWidget
{
    Q_OBJECT
public:
    // Draws over `window`'s controls; owned by it.
    explicit KFocusRing(QWidget *window);

    // The control the ring is drawn around, or null while it is hidden.
    QWidget *target() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void follow(QWidget *control);
    void place();

    QPointer<QWidget> m_pTarget;
    bool m_bKeyboardUsed = false;
};
