// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kdecksliderenderer.h>

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <functional>

// Draws the slides of a presentation open in Impress, on LibreOffice's main thread. A
// picture deck is drawn from one PDF of the whole live document, made when its first
// slide is asked for (seconds on a long deck). While no picture deck is being built the
// plug-in draws slides only for its dialog's previews, which must not wait for that:
// those are drawn one by one at a preview's size by LibreOffice's own picture export,
// some tens of milliseconds each.
class KImpressSlideRenderer : public KSlideRenderer
{
public:
    // isBuilding tells whether a picture deck is being built, so slides are to be drawn
    // in full.
    KImpressSlideRenderer(const css::uno::Reference<css::uno::XComponentContext> &context,
                          const css::uno::Reference<css::frame::XModel> &model, const QString &name,
                          const KPptxDeck &deck, std::function<bool()> isBuilding);

    QImage renderSlide(const KHostDocument &document, const KHostSlide &slide, const QSize &pixelSize,
                       double dotsPerInch) override;
    QString errorString() const override;
    bool readDrawnContent(const KHostSlide &slide, KPdfPageContent *content) override;
    bool prepare() override;
    bool isReady(const KHostSlide &slide, int waitMs) const override;
    void cancel() override;
    QStringList lossReport() override;

private:
    // Slide slideNumber (1-based) with pixelSize's shape, at most a preview's size; null,
    // with m_strPreviewError, when LibreOffice cannot draw it.
    QImage renderPreviewPicture(int slideNumber, const QSize &pixelSize);

    const css::uno::Reference<css::uno::XComponentContext> m_xContext;
    const css::uno::Reference<css::frame::XModel> m_xModel;
    const std::function<bool()> m_isBuilding;
    KDeckSlideRenderer m_deck;
    QString m_strPreviewError;
    // Whether the most recent failed render was a preview.
    bool m_bPreviewFailedLast = false;
};
