// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include <QMouseEvent>
#include <QWindow>

void KVantileDlg::onMouseMove(QMouseEvent *e)
{
    if (!m_bDragging || e->buttons() != Qt::LeftButton)
        return;
    move(e->globalPos() - m_dragOffset);
    m_dragOffset = e->globalPos() - pos();
}

void KVantileDlg::onMousePress(QMouseEvent *e)
{
    m_bDragging = true;
    m_dragOffset = e->globalPos() - pos();
    // The window manager knows where the window really is (some tell Qt a stale place for
    // a frameless one), and Wayland moves windows only itself.
    if (e->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove())
        m_bDragging = false;
}

void KVantileDlg::onMouseRelease(QMouseEvent *)
{
    m_bDragging = false;
}
