// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

void KVantileDlg::onMouseMove(QMouseEvent *e)
{
    if (!m_bDragging || e->buttons() != Qt::LeftButton)
        return;
    if (!m_bDragStarted) {
        // A click is not a drag. Asked on the press itself, some window managers (openbox)
        // got the request after the release of a short press, stayed in move mode and let
        // the dialog follow the pointer until the next click.
        if ((e->globalPos() - m_dragStart).manhattanLength() < QApplication::startDragDistance())
            return;
        m_bDragStarted = true;
        // The window manager knows where the window really is (some tell Qt a stale place
        // for a frameless one), and Wayland moves windows only itself. It moves the window
        // by what the pointer moves from here on: moving the window first to make up the
        // way from the press would shift the place it starts from, so the dialog trails the
        // pointer by that way instead.
        if (windowHandle() && windowHandle()->startSystemMove()) {
            m_bDragging = false;
            return;
        }
    }
    move(e->globalPos() - m_dragOffset);
    m_dragOffset = e->globalPos() - pos();
}

void KVantileDlg::onMousePress(QMouseEvent *e)
{
    m_bDragging = true;
    m_bDragStarted = false;
    m_dragStart = e->globalPos();
    m_dragOffset = e->globalPos() - pos();
}

void KVantileDlg::onMouseRelease(QMouseEvent *)
{
    m_bDragging = false;
}
