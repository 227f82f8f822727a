// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kpptxshow.h>

// How a draw page of Impress enters and leaves the slide show, as its properties give it.
struct KImpressPageTiming
{
    int nTransitionType = 0; // css::animations::TransitionType, 0 for none
    int nTransitionSubtype = 0;
    bool bDirectionNormal = true; // false plays the effect backwards (pull instead of cover)
    double dTransitionSeconds = 0;
    int nChange = 0; // 0 on a click, 1 after the page's time, 2 on a click after its animations
    double dAdvanceSeconds = 0;
};

// The host's transition for an Impress page. LibreOffice has effects of its own that
// the host's decks cannot hold: those become a fade, and approximated says so.
class KImpressTransition
{
public:
    KImpressTransition() = delete;

    static KPptxTransition fromPage(const KImpressPageTiming &page, bool *approximated);
};
