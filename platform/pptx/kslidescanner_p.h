// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct KPptxSlide;
struct KThemeFonts;
class QXmlStreamReader;

// Reads from a slide part what its picture shows or loses: whether it is hidden, the
// families its text asks for, hyperlinks, a transition, animations.
class KSlideScanner
{
public:
    // `xml` stands on the slide's root element; reads to its end, or to where the XML is
    // damaged: whether such a slide can be drawn is the renderer's to judge, and what was
    // read before the damage still counts.
    static void scan(QXmlStreamReader &xml, const KThemeFonts &theme, KPptxSlide *slide);
};
