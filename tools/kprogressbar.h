// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTextStream;

// "deck.pptx [#####.....] 5/10" on a terminal, redrawn in place; silent elsewhere.
class KProgressBar
{
public:
    KProgressBar(QTextStream &stream, const QString &label, int total);
    void advance();
    void finish();

private:
    void draw();

    QTextStream &m_stream;
    QString m_strLabel;
    int m_nTotal;
    int m_nDone = 0;
    bool m_bVisible;
};
