// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kpptxreader.h>

#include <QStringList>
#include <QVector>

// What a picture deck does not carry over of the deck it was drawn from, for the user to
// hear of once: one line per kind, each naming the slides. Empty when nothing is lost.
class KLossReport
{
public:
    // `drawnFonts`: the fonts the pictures were drawn with, as the PDF names them; none
    // means fonts are not judged. A family counts as kept when it or a family with the
    // same metrics (Liberation Sans for Arial, Carlito for Calibri, ...) was drawn.
    static QStringList lines(const QVector<KPptxSlide> &slides, const QStringList &drawnFonts);
};
