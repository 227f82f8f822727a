// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    KImpressDeck() = delete;

    // Null, with a reason, when the model is not a presentation; isBuilding as
    // KImpressSlideRenderer takes it.
    static std::shared_ptr<KHostDocument> read(const css::uno::Reference<css::uno::XComponentContext> &context,
                                               const css::uno::Reference<css::frame::XModel> &model,
                                               QString *errorMessage, std::function<bool()> isBuilding);
};
