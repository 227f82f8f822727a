// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kfocusring.h"

#include "kdpiscaling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Dark blue, over 4.5 : 1 against the light pages and the white title strip.
const QColor RingColour(0x1a, 0x5f, 0xb4);

int ringWidth()
{
    return qMax(1, dpiScaledInt(2));
}

} // namespace

KFocusRing::KFocusRing(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Focus events go to the controls themselves, deep inside the window.
    qApp->installEventFilter(this);
}

QWidget *KFocusRing::target() const
{
    return isVisible() ? m_pTarget.data() : nullptr;
}

bool KFocusRing::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool inWindow = widget && widget != this && widget->window() == parentWidget();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (inWindow && (key == Qt::Key_Tab || key == Qt::Key_Backtab))
            m_bKeyboardUsed = true;
        break;
    }
    case QEvent::MouseButtonPress:
        if (inWindow) {
            m_bKeyboardUsed = false;
            follow(nullptr);
        }
        break;
    case QEvent::FocusIn:
        // The focus a window gives when it opens or a page changes shows only once the
        // user moves it by keyboard.
        if (inWindow)
            follow(m_bKeyboardUsed ? widget : nullptr);
        break;
    case QEvent::FocusOut:
        // Also when the keys go to another window (the help panel over this one), where
        // a ring of its own shows which control takes them; it comes back with the keys.
        if (watched == m_pTarget)
            follow(nullptr);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
        // A control inside another (the folder button in its field) stays where it is in
        // it when the page moves the other.
        if (m_pTarget && widget && (widget == m_pTarget || widget->isAncestorOf(m_pTarget)))
            place();
        break;
    default:
        break;
    }
    return false;
}

void KFocusRing::follow(QWidget *control)
{
    m_pTarget = control;
    place();
}

void KFocusRing::place()
{
    if (!m_pTarget || !m_pTarget->isVisible()) {
        hide();
        return;
    }
    const int width = ringWidth();
    const QPoint topLeft = m_pTarget->mapTo(parentWidget(), QPoint());
    setGeometry(QRect(topLeft, m_pTarget->size()).adjusted(-width, -width, width, width));
    raise();
    show();
    update();
}

void KFocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int width = ringWidth();
    QPen pen(RingColour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const qreal inset = width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
