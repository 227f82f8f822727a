// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/frame/XModel.hpp>

#include <QString>

#include <memory>

class KHostDocument;

// A presentation open in Impress as the host's document: its name and folder, its slide
// size, and per slide whether it is hidden and its speaker notes, as they are now,
// unsaved edits included. Its slides are drawn from one PDF of the live document, made
// on the thread that first draws one of them (LibreOffice's main thread: call
// KHostDocument::prepareRendering() there).
class KImpressDeck
{
public:
    KImpressDeck() = delete;

    // Null, with a reason, when the model is not a presentation. With drawnSlides only
    // the first so many slides can be drawn (the rest give null pictures), from a PDF of
    // them alone, which is quicker to make: for a preview.
    static std::shared_ptr<KHostDocument> read(const css::uno::Reference<css::frame::XModel> &model,
                                               QString *errorMessage, int drawnSlides = -1);
    // Writes the live document as PDF, hidden slides included, without changing where it
    // is saved or whether it counts as modified; its first `pages` slides, or all of them.
    static bool writePdf(const css::uno::Reference<css::frame::XModel> &model, const QString &pdfPath,
                         QString *errorMessage, int pages = -1);
};
