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
    // `xml` stands on the slide's root element; reads to its end. False if the XML is
    // damaged (the reader's error says where).
    static bool scan(QXmlStreamReader &xml, const KThemeFonts &theme, KPptxSlide *slide);
};
