// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kprogressbar.h"

#include <QTextStream>

#include <unistd.h>

namespace {
constexpr int BarWidth = 30;
}

KProgressBar::KProgressBar(QTextStream &stream, const QString &label, int total)
    : m_stream(stream)
    , m_strLabel(label)
    , m_nTotal(total)
    , m_bVisible(isatty(STDERR_FILENO) && total > 0)
{
}

void KProgressBar::advance()
{
    // The builder asks once before each slide, so the n-th question starts slide n.
    if (m_nDone < m_nTotal)
        ++m_nDone;
    draw();
}

void KProgressBar::finish()
{
    if (m_bVisible)
        m_stream << '\n';
    m_stream.flush();
}

void KProgressBar::draw()
{
    if (!m_bVisible)
        return;
    const int filled = m_nDone * BarWidth / m_nTotal;
    m_stream << '\r' << m_strLabel << " [" << QString(filled, QLatin1Char('#'))
             << QString(BarWidth - filled, QLatin1Char('.')) << "] slide " << m_nDone << " of "
             << m_nTotal;
    m_stream.flush();
}
