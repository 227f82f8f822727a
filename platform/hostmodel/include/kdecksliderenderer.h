// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ksliderenderer.h"

#include <kpdfsliderenderer.h>
#include <kpptxreader.h>

#include <QThread>
#include <QThreadPool>

#include <deque>
#include <future>
#include <memory>
#include <optional>

// Draws the slides of a deck opened from a file. While the caller works on slide n,
// slides n + 1 to n + K are already being drawn on K worker threads, since callers
// mostly go through a deck in order; K follows the cores this process may use and is
// bounded by the memory the pictures drawn ahead take. Each worker also encodes its
// picture as the PNG file the caller will save it as (KEncodedPictures), and judges the
// JPEG it may be stored as, so that the encoding too spreads over the cores.
// prepareInBackground() converts the deck on a thread of its own.
class KDeckSlideRenderer : public KSlideRenderer
{
public:
    KDeckSlideRenderer(const QString &deckPath, const KPptxDeck &deck);
    // A deck that lives in a program: its pages come from the PDF that source writes, on
    // the thread that calls prepare() or renderSlide() first, never on one of the
    // renderer's own (prepareInBackground() does nothing), since the program may allow
    // its document to be read on one thread only.
    KDeckSlideRenderer(const QString &deckName, const KPptxDeck &deck, KPdfSlideRenderer::KPdfSource source);
    ~KDeckSlideRenderer() override;

    QImage renderSlide(const KHostDocument &document, const KHostSlide &slide,
                       const QSize &pixelSize, double dotsPerInch) override;
    QString errorString() const override;
    bool readDrawnContent(const KHostSlide &slide, KPdfPageContent *content) override;
    bool prepare() override;
    void prepareInBackground() override;
    bool isReady(const KHostSlide &slide, int waitMs) const override;
    QImage renderPreview(const KHostDocument &document, const KHostSlide &slide, const QSize &pixelSize) override;
    void cancel() override;
    QStringList lossReport() override;

    // How many slides of pixelSize are drawn ahead, on as many threads, given the cores
    // this process may use and the deck's length: one per core, bounded in number, in the
    // memory their pictures take, and in the memory the workers' page trees take, which
    // grows with the deck's length.
    static int slidesAhead(const QSize &pixelSize, int cores, int slideCount);

private:
    // Tops the slides being drawn up to slidesAhead(), from m_nAheadFirst on.
    void drawAhead();
    void dropAhead();

    KPdfSlideRenderer m_pages;
    const bool m_bSourced = false;
    // A QThread rather than std::async: the converter process needs a thread with an event dispatcher.
    std::unique_ptr<QThread> m_pConversion;
    QVector<KPptxSlide> m_slides;
    int m_nSlideCount;
    struct KDrawnSlide
    {
        QImage image;
        QByteArray png; // empty when it could not be encoded
        std::optional<QByteArray> compact; // the JPEG it is stored as, when judged
    };
    // Slides drawn ahead, in order: slide m_nAheadFirst + i is m_ahead[i].
    std::deque<std::future<KDrawnSlide>> m_ahead;
    // Threads that stay from one slide to the next, and with them what they allocated.
    // Declared after m_pages, which their work uses.
    QThreadPool m_workers;
    int m_nAheadFirst = 0;
    QSize m_aheadSize;
    double m_dAheadDotsPerInch = 0;
};
