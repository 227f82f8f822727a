// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdecksliderenderer.h"

#include "kavailablecores_p.h"
#include "khostdocument.h"
#include "kpicturespool.h"

#include <kcompactpicture.h>
#include <kencodedpictures.h>
#include <khostsettings.h>
#include <klossreport.h>
#include <kpngencoder.h>

namespace {

// More threads than this gained nothing measurable, and each keeps a copy of the PDF open.
constexpr int MaxDrawingThreads = 8;
// What the slides drawn ahead may take together, with their encoding.
constexpr qint64 AheadBudgetBytes = 96 * 1024 * 1024;
// A slide drawn ahead takes 4 bytes a pixel, and while it is encoded about as much again
// for its filtered rows and their compressed form, or for its kept JPEG (the whole
// picture's coefficients, which progressive scans need, and the file).
constexpr qint64 AheadBytesPerPixel = 8;
// A worker's Poppler document keeps the page tree up to the last page it drew, some
// 6.7 KB a page. Counted in the pictures' budget, that left a deck of 4,000 slides one
// worker; it has a bound of its own, which only decks of tens of thousands reach.
constexpr qint64 PageTreeBytesPerSlide = 7 * 1024;
constexpr qint64 PageTreeBudgetBytes = 512 * 1024 * 1024;

} // namespace

int KDeckSlideRenderer::slidesAhead(const QSize &pixelSize, int cores, int slideCount)
{
    const qint64 pictureBytes = qMax<qint64>(1, qint64(pixelSize.width()) * pixelSize.height() * AheadBytesPerPixel);
    const qint64 pageTreeBytes = qMax<qint64>(1, qint64(qMax(0, slideCount)) * PageTreeBytesPerSlide);
    const qint64 byMemory = qMin(AheadBudgetBytes / pictureBytes, PageTreeBudgetBytes / pageTreeBytes);
    return int(qBound<qint64>(1, qMin<qint64>(qMin(cores, MaxDrawingThreads), byMemory), MaxDrawingThreads));
}

KDeckSlideRenderer::KDeckSlideRenderer(const QString &deckPath, const KPptxDeck &deck)
    : m_pages(deckPath, deck.slides.size())
    , m_slides(deck.slides)
    , m_nSlideCount(deck.slides.size())
{
}

KDeckSlideRenderer::KDeckSlideRenderer(const QString &deckName, const KPptxDeck &deck,
                                       KPdfSlideRenderer::KPdfSource source)
    : m_pages(deckName, deck.slides.size(), std::move(source))
    , m_bSourced(true)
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
    if (m_pConversion || m_bSourced)
        return;
    m_pConversion.reset(QThread::create([this] { m_pages.prepare(); }));
    m_pConversion->start();
}

bool KDeckSlideRenderer::isReady(const KHostSlide &slide, int waitMs) const
{
    // A long deck's first slides can be drawn before the rest is converted.
    if (m_pConversion && !m_pages.waitForSlide(slide.nSourceNumber, waitMs))
        return false;
    const int index = slide.nSourceNumber - m_nAheadFirst;
    return index < 0 || index >= int(m_ahead.size())
           || m_ahead[size_t(index)].wait_for(std::chrono::milliseconds(waitMs)) == std::future_status::ready;
}

QImage KDeckSlideRenderer::renderPreview(const KHostDocument &, const KHostSlide &slide, const QSize &pixelSize)
{
    return m_pages.renderSlide(slide.nSourceNumber, pixelSize);
}

QImage KDeckSlideRenderer::renderSlide(const KHostDocument &, const KHostSlide &slide,
                                       const QSize &pixelSize, double dotsPerInch)
{
    const int number = slide.nSourceNumber;
    // Any other slide than the next one drawn ahead starts the workers over from it, so
    // that it is drawn and encoded beside the ones after it.
    if (m_ahead.empty() || m_nAheadFirst != number || m_aheadSize != pixelSize || m_dAheadDotsPerInch != dotsPerInch) {
        dropAhead();
        m_nAheadFirst = number;
        m_aheadSize = pixelSize;
        m_dAheadDotsPerInch = dotsPerInch;
        // Here rather than on the first worker that gets to it.
        if (m_bSourced)
            m_pages.prepare();
        if (number >= 1)
            drawAhead();
    }
    KDrawnSlide drawn;
    if (!m_ahead.empty()) { // none for a slide outside the deck
        drawn = m_ahead.front().get();
        m_ahead.pop_front();
        ++m_nAheadFirst;
    }
    // A slide that failed on a worker is drawn again, so that errorString() tells about it.
    if (drawn.image.isNull())
        drawn.image = m_pages.renderSlide(number, pixelSize, dotsPerInch);
    KEncodedPictures::keep(drawn.image, drawn.png, drawn.compact);
    if (!drawn.image.isNull())
        drawAhead();
    return drawn.image;
}

void KDeckSlideRenderer::drawAhead()
{
    const QSize pixelSize = m_aheadSize;
    const double dotsPerInch = m_dAheadDotsPerInch;
    const int ahead = slidesAhead(pixelSize, availableCores(), m_nSlideCount);
    // Judged here, where the picture is in memory, rather than from its file once saved,
    // which would decode it again, on more threads than these, outside their budget.
    const bool judged = !KPictureSpool::keepsPicturesLossless();
    m_workers.setMaxThreadCount(ahead);
    for (int next = m_nAheadFirst + int(m_ahead.size()); int(m_ahead.size()) < ahead && next <= m_nSlideCount; ++next) {
        const auto task = std::make_shared<std::packaged_task<KDrawnSlide()>>([this, pixelSize, dotsPerInch, next, judged] {
            KDrawnSlide drawn{m_pages.renderSlide(next, pixelSize, dotsPerInch), QByteArray(), std::nullopt};
            if (drawn.image.isNull())
                return drawn;
            drawn.png = KPngEncoder::encode(drawn.image, -1);
            if (!drawn.png.isEmpty() && judged)
                drawn.compact = KCompactPicture::compactForm(drawn.image, drawn.png.size());
            return drawn;
        });
        m_ahead.push_back(task->get_future());
        m_workers.start([task] { (*task)(); });
    }
}

void KDeckSlideRenderer::dropAhead()
{
    for (std::future<KDrawnSlide> &image : m_ahead)
        image.wait();
    m_ahead.clear();
}

bool KDeckSlideRenderer::prepare()
{
    // The first slide waits only for the first part of a long deck; the rest is
    // converted in the background while that part is drawn.
    prepareInBackground();
    return m_pages.prepareThrough(1);
}

void KDeckSlideRenderer::cancel()
{
    m_pages.cancel();
}

QStringList KDeckSlideRenderer::lossReport()
{
    // An option that cannot be read fails the save itself, which says why.
    bool keepLinks = true;
    QString ignored;
    if (KHostSettings::flag(KHostSettings::KeepLinks, true, &keepLinks, &ignored) && keepLinks)
        return KLossReport::lines(m_slides, m_pages.drawnFonts());
    QVector<KPptxSlide> slides = m_slides;
    for (KPptxSlide &slide : slides)
        slide.bLinksLeftOut = !slide.links.isEmpty();
    return KLossReport::lines(slides, m_pages.drawnFonts());
}

bool KDeckSlideRenderer::readDrawnContent(const KHostSlide &slide, KPdfPageContent *content)
{
    return slide.nSourceNumber >= 1 && m_pages.readSlideContent(slide.nSourceNumber, content);
}

QString KDeckSlideRenderer::errorString() const
{
    return m_pages.errorString();
}
