// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kenterkeyguard.h"

#include <QKeyEvent>
#include <QWidget>

// Filters the key presses of one field: at Return or the keypad's Enter it asks the callback, and
// a refusal stops the key before the field handles it.
KEnterKeyGuard::KEnterKeyGuard(QWidget *field, std::function<bool()> accepts)
    : QObject(field)
    , m_pField(field)
    , m_accepts(std::move(accepts))
{
    field->installEventFilter(this);
}

bool KEnterKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pField || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // True ends the event here, hence the negation.
    return !m_accepts();
}
