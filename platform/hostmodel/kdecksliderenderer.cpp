// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdecksliderenderer.h"

#include "khostdocument.h"

KDeckSlideRenderer::KDeckSlideRenderer(const QString &deckPath, int slideCount)
    : m_pages(deckPath, slideCount)
    , m_nSlideCount(slideCount)
{
}

KDeckSlideRenderer::~KDeckSlideRenderer()
{
    if (m_pConversion)
        m_pConversion->wait();
    if (m_next.valid())
        m_next.wait();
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
    return !m_next.valid() || m_nNextNumber != slide.nSourceNumber
           || m_next.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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
    if (m_next.valid()) {
        QImage prefetched = m_next.get();
        if (m_nNextNumber == number && m_nextSize == pixelSize && m_dNextDotsPerInch == dotsPerInch)
            image = prefetched;
    }
    if (image.isNull())
        image = m_pages.renderSlide(number, pixelSize, dotsPerInch);
    if (!image.isNull() && number < m_nSlideCount) {
        m_nNextNumber = number + 1;
        m_nextSize = pixelSize;
        m_dNextDotsPerInch = dotsPerInch;
        m_next = std::async(std::launch::async, [this, pixelSize, dotsPerInch, next = m_nNextNumber] {
            return m_pages.renderSlide(next, pixelSize, dotsPerInch);
        });
    }
    return image;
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

QString KDeckSlideRenderer::errorString() const
{
    return m_pages.errorString();
}
