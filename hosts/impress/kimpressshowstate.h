// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kpptxreader.h>

#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/frame/XModel.hpp>

#include <QStringList>

// What a presentation open in Impress keeps besides its pictures: each page's transition,
// timing and link areas, the slide-show settings and the document properties, and what of
// it a picture deck cannot carry, for the loss report.
class KImpressShowState
{
public:
    KImpressShowState() = delete;

    // pageNames: the names of all pages in order, which slide jumps refer to.
    static void readPage(const css::uno::Reference<css::drawing::XDrawPage> &page, const QStringList &pageNames,
                         KPptxSlide *slide);
    static KPptxPresentationState readPresentation(const css::uno::Reference<css::frame::XModel> &model);
};
