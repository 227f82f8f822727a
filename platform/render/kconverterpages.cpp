// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kconverterpages_p.h"

#include <QtGlobal>

namespace {

// LibreOffice writes a page in a fifth to a third of the time a core takes to draw and
// encode it, so while it writes the rest the threads draw some of a quarter of the deck.
constexpr int FirstPagesShare = 4;
// Below this many rounds of the drawing threads a deck is not worth a second PDF.
constexpr int RoundsWorthSplitting = 4;

} // namespace

QVector<int> KConverterPages::counts(int slideCount, int drawingThreads)
{
    const int threads = qMax(1, drawingThreads);
    if (slideCount < threads * RoundsWorthSplitting)
        return {slideCount};
    const int first = qMax(threads, slideCount / FirstPagesShare);
    return {first, slideCount - first};
}
