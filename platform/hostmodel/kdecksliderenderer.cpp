// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdecksliderenderer.h"

#include "kavailablecores_p.h"
#include "khostdocument.h"

#include <klossreport.h>

namespace {

// More threads than this gained nothing measurable, and each keeps a copy of the PDF open.
constexpr int MaxDrawingThreads = 8;
// What the slides drawn ahead may take together.
constexpr qint64 AheadBudgetBytes = 64 * 1024 * 1024;

int slidesAhead(const QSize &pixelSize)
{
    const qint64 slideBytes = qMax<qint64>(1, qint64(pixelSize.width()) * pixelSize.height() * 4);
    const int byMemory = int(qBound<qint64>(1, AheadBudgetBytes / slideBytes, MaxDrawingThreads));
    return qMin(qMin(availableCores(), MaxDrawingThreads), byMemory);
}

} // namespace

KDeckSlideRenderer::KDeckSlideRenderer(const QString &deckPath, const KPptxDeck &deck)
    : m_pages(deckPath, deck.slides.size())
    , m_slides(deck.slides)
    , m_nSlideCount(deck.slides.size())
{
}

KDeckSlideRenderer::~KDeckSlideRenderer()
{
    if (m_pConversion)
        m_pConversion->wait();
    dropAhead();
}

void KDeckSlideRenderer::prepareInBackground()
{
    if (m_pConversion)
        return;
    m_pConversion.reset(QThread::create([this] { m_pages.prepare(); }));
    m_pConversion->start();
}

bool KDeckSlideRenderer::isReady(const KHostSlide &slide) const
{
    if (m_pConversion && !m_pConversion->isFinished())
        return false;
    const int index = slide.nSourceNumber - m_nAheadFirst;
    return index < 0 || index >= int(m_ahead.size())
           || m_ahead[size_t(index)].wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

QImage KDeckSlideRenderer::renderPreview(const KHostDocument &, const KHostSlide &slide, const QSize &pixelSize)
{
    return m_pages.renderSlide(slide.nSourceNumber, pixelSize);
}

QImage KDeckSlideRenderer::renderSlide(const KHostDocument &, const KHostSlide &slide,
                                       const QSize &pixelSize, double dotsPerInch)
{
    const int number = slide.nSourceNumber;
    QImage image;
    if (!m_ahead.empty() && m_nAheadFirst == number && m_aheadSize == pixelSize && m_dAheadDotsPerInch == dotsPerInch) {
        image = m_ahead.front().get();
        m_ahead.pop_front();
        ++m_nAheadFirst;
    } else {
        dropAhead();
    }
    // A slide that failed ahead is drawn again, so that errorString() tells about it.
    if (image.isNull())
        image = m_pages.renderSlide(number, pixelSize, dotsPerInch);
    if (!image.isNull())
        drawAhead(number, pixelSize, dotsPerInch);
    return image;
}

void KDeckSlideRenderer::drawAhead(int number, const QSize &pixelSize, double dotsPerInch)
{
    if (m_ahead.empty()) {
        m_nAheadFirst = number + 1;
        m_aheadSize = pixelSize;
        m_dAheadDotsPerInch = dotsPerInch;
    }
    const int ahead = slidesAhead(pixelSize);
    for (int next = m_nAheadFirst + int(m_ahead.size()); int(m_ahead.size()) < ahead && next <= m_nSlideCount; ++next) {
        m_ahead.push_back(std::async(std::launch::async, [this, pixelSize, dotsPerInch, next] {
            return m_pages.renderSlide(next, pixelSize, dotsPerInch);
        }));
    }
}

void KDeckSlideRenderer::dropAhead()
{
    for (std::future<QImage> &image : m_ahead)
        image.wait();
    m_ahead.clear();
}

bool KDeckSlideRenderer::prepare()
{
    if (m_pConversion)
        m_pConversion->wait();
    return m_pages.prepare();
}

void KDeckSlideRenderer::cancel()
{
    m_pages.cancel();
}

QStringList KDeckSlideRenderer::lossReport()
{
    return KLossReport::lines(m_slides, m_pages.drawnFonts());
}

QString KDeckSlideRenderer::errorString() const
{
    return m_pages.errorString();
}
