// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVector>

// How many pages each PDF takes when LibreOffice writes one loaded deck in several: the
// first slides on their own, so that the drawing threads have pages while LibreOffice
// writes the rest. Every PDF more costs LibreOffice a pass over the document's shared
// resources (0.1 to 0.3 s on the benchmark decks, more with large master pictures), so
// there are two at most, and one for a deck that the threads draw in a round or two.
class KConverterPages
{
public:
    // The page counts, in order, for a deck of slideCount slides drawn on drawingThreads.
    static QVector<int> counts(int slideCount, int drawingThreads);
};
