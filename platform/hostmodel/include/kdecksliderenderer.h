// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ksliderenderer.h"

#include <kpdfsliderenderer.h>

#include <QThread>

#include <future>
#include <memory>

// Draws the slides of a deck opened from a file. While the caller works on slide n,
// slide n + 1 is already being drawn on a worker thread, since callers mostly go
// through a deck in order. prepareInBackground() converts the deck on a thread of its own.
class KDeckSlideRenderer : public KSlideRenderer
{
public:
    KDeckSlideRenderer(const QString &deckPath, int slideCount);
    ~KDeckSlideRenderer() override;

    QImage renderSlide(const KHostDocument &document, const KHostSlide &slide,
                       const QSize &pixelSize, double dotsPerInch) override;
    QString errorString() const override;
    bool prepare() override;
    void prepareInBackground() override;
    bool isReady(const KHostSlide &slide) const override;
    QImage renderPreview(const KHostDocument &document, const KHostSlide &slide, const QSize &pixelSize) override;
    void cancel() override;

private:
    KPdfSlideRenderer m_pages;
    // A QThread rather than std::async: the converter process needs a thread with an event dispatcher.
    std::unique_ptr<QThread> m_pConversion;
    int m_nSlideCount;
    std::future<QImage> m_next;
    int m_nNextNumber = 0;
    QSize m_nextSize;
    double m_dNextDotsPerInch = 0;
};
