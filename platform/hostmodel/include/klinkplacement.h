// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kpptxshow.h>

#include <QVector>

struct KPdfPageContent;

// Puts a slide's links where the drawn slide has them. A link on words gets one area over
// each line of its words, as the drawing places them; a link on a shape keeps the shape's
// bounds (the drawing puts a turned shape's link off its place). A link whose words the
// drawing does not show keeps its shape's bounds, or goes when it has none or they lie
// off the slide. Areas of
// the drawing that belong to no link of the slide (those of its layout) are left out.
namespace KLinkPlacement {

// `links` as the deck gives them (EMU); the page in points, 12700 EMU each. Each link
// placed over words gets them (KPptxLink::strWords).
QVector<KPptxLink> place(const QVector<KPptxLink> &links, const KPdfPageContent &page);

} // namespace KLinkPlacement
