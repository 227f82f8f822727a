// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kfakedeck.h"

#include <khostapplication.h>
#include <khostdocument.h>
#include <knumberedsliderenderer.h>

namespace {

// A KFakeDeck becomes a host document here: open() builds the document around a renderer, appends
// the numbered slides and registers the result with the host application. When a slide is to be
// drawn, the renderer calls the deck's hook, then either answers with a null image or leaves the
// drawing to its base class.
class KFakeSlideRenderer : public KNumberedSlideRenderer
{
public:
    explicit KFakeSlideRenderer(const KFakeDeck &deck)
        : m_deck(deck)
    {
    }

    QImage renderSlide(const KHostDocument &document, const KHostSlide &slide,
                       const QSize &pixelSize, double dotsPerInch) override
    {
        // Runs before the null check, so the hook is also called for slides that fail to render.
        if (m_deck.onRender)
            m_deck.onRender(slide.nSourceNumber);
        if (m_deck.nullSlides.contains(slide.nSourceNumber))
            return QImage();
        return KNumberedSlideRenderer::renderSlide(document, slide, pixelSize, dotsPerInch);
    }

    QString errorString() const override { return m_deck.strRenderError; }
    QStringList lossReport() override { return m_deck.losses; }

private:
    // A copy, so fields changed in the KFakeDeck after open() do not reach this renderer.
    KFakeDeck m_deck;
};

} // namespace

std::shared_ptr<KHostDocument> KFakeDeck::open() const
{
    auto document = std::make_shared<KHostDocument>(strName, nWidthEmu, nHeightEmu,
                                                    std::make_unique<KFakeSlideRenderer>(*this));
    for (int number = 1; number <= nSlides; ++number)
        document->appendSourceSlide(number, hiddenSlides.contains(number), notes.value(number));
    KHostApplication::instance().addPresentation(document, true);
    return document;
}
