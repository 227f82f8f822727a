// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ksliderenderer.h"

#include <kpdfsliderenderer.h>

#include <future>

// Draws the slides of a deck opened from a file. While the caller works on slide n,
// slide n + 1 is already being drawn on a worker thread, since callers mostly go
// through a deck in order.
class KDeckSlideRenderer : public KSlideRenderer
{
public:
    KDeckSlideRenderer(const QString &deckPath, int slideCount);
    ~KDeckSlideRenderer() override;

    QImage renderSlide(const KHostDocument &document, const KHostSlide &slide,
                       const QSize &pixelSize, double dotsPerInch) override;
    QString errorString() const override;
    bool prepare() override;

private:
    KPdfSlideRenderer m_pages;
    int m_nSlideCount;
    std::future<QImage> m_next;
    int m_nNextNumber = 0;
    QSize m_nextSize;
    double m_dNextDotsPerInch = 0;
};
