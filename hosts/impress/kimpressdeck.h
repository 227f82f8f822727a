// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kpptxreader.h>

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <QString>

#include <functional>
#include <memory>

class KHostDocument;

// A presentation open in Impress as the host's document: its name and folder, its slide
// size, and per slide whether it is hidden and its speaker notes, as they are now,
// unsaved edits included. Its slides are drawn by a KImpressSlideRenderer, on
// LibreOffice's main thread only.
class KImpressDeck
{
public:
    // All the host's document keeps of the presentation but its pictures.
    struct Contents {
        QString strName;
        QString strFilePath; // empty for a document never saved, or saved elsewhere than on this machine
        KPptxDeck deck;
    };

    KImpressDeck() = delete;

    // False, with a reason, when the model is not a presentation.
    static bool readContents(const css::uno::Reference<css::frame::XModel> &model, Contents *contents,
                             QString *errorMessage);
    // The model as the host's document, with the contents read of it; isBuilding as
    // KImpressSlideRenderer takes it.
    static std::shared_ptr<KHostDocument> documentOf(const css::uno::Reference<css::uno::XComponentContext> &context,
                                                     const css::uno::Reference<css::frame::XModel> &model,
                                                     const Contents &contents, std::function<bool()> isBuilding);
    // Both: null, with a reason, when the model is not a presentation.
    static std::shared_ptr<KHostDocument> read(const css::uno::Reference<css::uno::XComponentContext> &context,
                                               const css::uno::Reference<css::frame::XModel> &model,
                                               QString *errorMessage, std::function<bool()> isBuilding);
};
