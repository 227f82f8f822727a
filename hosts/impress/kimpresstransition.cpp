// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpresstransition.h"

#include <kpptxtransitioneffects.h>

#include <com/sun/star/animations/TransitionSubType.hpp>
#include <com/sun/star/animations/TransitionType.hpp>

#include <QXmlStreamAttributes>

#include <cmath>

namespace Type = css::animations::TransitionType;
namespace Subtype = css::animations::TransitionSubType;

namespace {

// One Impress effect and the standard effect a deck names for it. reversed: -1 for
// either direction, 0 played forwards only, 1 backwards only.
struct KEffectMatch
{
    // Type and subtype must both match the page's, since a subtype such as FADEOVERCOLOR occurs
    // under more than one type and leads to different elements.
    int nType;
    int nSubtype;
    // Rows that share a type and subtype need different values here, 0 and 1, or the later row
    // would never be reached.
    int nReversed;
    const char *element;
    // Null when the element stands without attributes; value is then null too and is not read.
    const char *attribute;
    const char *value;
};

// What a deck's effects become when Impress opens it, read the other way round.
const KEffectMatch Matches[] = {
    {Type::FADE, Subtype::CROSSFADE, -1, "fade", nullptr, nullptr},
    {Type::FADE, Subtype::FADEOVERCOLOR, -1, "fade", "thruBlk", "1"},
    {Type::FADE, Subtype::FADETOCOLOR, -1, "fade", "thruBlk", "1"},
    {Type::FADE, Subtype::FADEFROMCOLOR, -1, "fade", "thruBlk", "1"},
    {Type::BARWIPE, Subtype::FADEOVERCOLOR, -1, "cut", "thruBlk", "1"},
    {Type::PUSHWIPE, Subtype::FROMRIGHT, -1, "push", "dir", "l"},
    {Type::PUSHWIPE, Subtype::FROMBOTTOM, -1, "push", "dir", "u"},
    {Type::PUSHWIPE, Subtype::FROMLEFT, -1, "push", "dir", "r"},
    {Type::PUSHWIPE, Subtype::FROMTOP, -1, "push", "dir", "d"},
    {Type::PUSHWIPE, Subtype::COMBHORIZONTAL, -1, "comb", "dir", "horz"},
    {Type::PUSHWIPE, Subtype::COMBVERTICAL, -1, "comb", "dir", "vert"},
    {Type::BARWIPE, Subtype::LEFTTORIGHT, 1, "wipe", "dir", "l"},
    {Type::BARWIPE, Subtype::LEFTTORIGHT, 0, "wipe", "dir", "r"},
    {Type::BARWIPE, Subtype::TOPTOBOTTOM, 1, "wipe", "dir", "u"},
    {Type::BARWIPE, Subtype::TOPTOBOTTOM, 0, "wipe", "dir", "d"},
    {Type::SLIDEWIPE, Subtype::FROMRIGHT, 0, "cover", "dir", "l"},
    {Type::SLIDEWIPE, Subtype::FROMBOTTOM, 0, "cover", "dir", "u"},
    {Type::SLIDEWIPE, Subtype::FROMLEFT, 0, "cover", "dir", "r"},
    {Type::SLIDEWIPE, Subtype::FROMTOP, 0, "cover", "dir", "d"},
    {Type::SLIDEWIPE, Subtype::FROMBOTTOMRIGHT, 0, "cover", "dir", "lu"},
    {Type::SLIDEWIPE, Subtype::FROMBOTTOMLEFT, 0, "cover", "dir", "ru"},
    {Type::SLIDEWIPE, Subtype::FROMTOPRIGHT, 0, "cover", "dir", "ld"},
    {Type::SLIDEWIPE, Subtype::FROMTOPLEFT, 0, "cover", "dir", "rd"},
    {Type::SLIDEWIPE, Subtype::FROMRIGHT, 1, "pull", "dir", "l"},
    {Type::SLIDEWIPE, Subtype::FROMBOTTOM, 1, "pull", "dir", "u"},
    {Type::SLIDEWIPE, Subtype::FROMLEFT, 1, "pull", "dir", "r"},
    {Type::SLIDEWIPE, Subtype::FROMTOP, 1, "pull", "dir", "d"},
    {Type::SLIDEWIPE, Subtype::FROMBOTTOMRIGHT, 1, "pull", "dir", "lu"},
    {Type::SLIDEWIPE, Subtype::FROMBOTTOMLEFT, 1, "pull", "dir", "ru"},
    {Type::SLIDEWIPE, Subtype::FROMTOPRIGHT, 1, "pull", "dir", "ld"},
    {Type::SLIDEWIPE, Subtype::FROMTOPLEFT, 1, "pull", "dir", "rd"},
    {Type::BLINDSWIPE, Subtype::HORIZONTAL, -1, "blinds", "dir", "horz"},
    {Type::BLINDSWIPE, Subtype::VERTICAL, -1, "blinds", "dir", "vert"},
    {Type::CHECKERBOARDWIPE, Subtype::ACROSS, -1, "checker", "dir", "horz"},
    {Type::CHECKERBOARDWIPE, Subtype::DOWN, -1, "checker", "dir", "vert"},
    {Type::RANDOMBARWIPE, Subtype::HORIZONTAL, -1, "randomBar", "dir", "horz"},
    {Type::RANDOMBARWIPE, Subtype::VERTICAL, -1, "randomBar", "dir", "vert"},
    {Type::PINWHEELWIPE, Subtype::ONEBLADE, -1, "wheel", "spokes", "1"},
    {Type::PINWHEELWIPE, Subtype::TWOBLADEVERTICAL, -1, "wheel", "spokes", "2"},
    {Type::PINWHEELWIPE, Subtype::THREEBLADE, -1, "wheel", "spokes", "3"},
    {Type::PINWHEELWIPE, Subtype::FOURBLADE, -1, "wheel", "spokes", "4"},
    {Type::PINWHEELWIPE, Subtype::EIGHTBLADE, -1, "wheel", "spokes", "8"},
    {Type::ELLIPSEWIPE, Subtype::CIRCLE, -1, "circle", nullptr, nullptr},
    {Type::IRISWIPE, Subtype::DIAMOND, -1, "diamond", nullptr, nullptr},
    {Type::FOURBOXWIPE, Subtype::CORNERSOUT, -1, "plus", nullptr, nullptr},
    {Type::FANWIPE, Subtype::CENTERTOP, -1, "wedge", nullptr, nullptr},
    {Type::ZOOM, Subtype::ROTATEIN, -1, "newsflash", nullptr, nullptr},
    {Type::DISSOLVE, Subtype::DEFAULT, -1, "dissolve", nullptr, nullptr},
    {Type::RANDOM, Subtype::DEFAULT, -1, "random", nullptr, nullptr},
};

// Walks the table from the top and takes the first row that fits, so order matters if rows
// overlap. Returns 0 when none fits, which fromPage takes as the sign to fall back to a fade.
int effectCode(const KImpressPageTiming &page)
{
    for (const KEffectMatch &match : Matches) {
        // nReversed counts backwards play and bDirectionNormal forwards play, so a row is skipped
        // when the two are equal. For BARWIPE with LEFTTORIGHT played backwards, the row with 1
        // compares true with false and is kept, giving "wipe" with dir "l"; played forwards it is
        // skipped and the next row gives dir "r". A row with -1 never reaches the comparison.
        if (match.nType != page.nTransitionType || match.nSubtype != page.nTransitionSubtype
            || (match.nReversed >= 0 && bool(match.nReversed) == page.bDirectionNormal))
            continue;
        // The code is looked up from an element and its attributes as a deck would write them, so
        // the table needs no effect numbers of its own.
        QXmlStreamAttributes attributes;
        if (match.attribute)
            attributes.append(QLatin1String(match.attribute), QLatin1String(match.value));
        return KPptxTransitionEffects::code(QLatin1String(match.element), attributes);
    }
    return 0;
}

// Rounds to the nearest millisecond, so 1.25 gives 1250. Zero, negative values, NaN and anything
// from a full day (86400 s) up give 0; the upper limit also keeps the result below 86,400,000,
// well within an int.
int milliseconds(double seconds)
{
    return seconds > 0 && seconds < 86400 ? int(std::lround(seconds * 1000)) : 0;
}

} // namespace

// approximated must point to a bool. It is written on every call, so a value left from an earlier
// page does not carry over.
KPptxTransition KImpressTransition::fromPage(const KImpressPageTiming &page, bool *approximated)
{
    KPptxTransition transition;
    *approximated = false;
    // With type 0 the effect and duration keep the defaults of KPptxTransition, and approximated
    // stays false: a page without a transition loses nothing.
    if (page.nTransitionType != 0) {
        transition.nEffect = effectCode(page);
        // A 0 can mean that no row fits or that the lookup itself gave 0; both end in the plain
        // fade, so a page that had a transition does not silently lose it.
        if (transition.nEffect == 0) {
            transition.nEffect = KPptxTransitionEffects::code(QStringLiteral("fade"), QXmlStreamAttributes());
            *approximated = true;
        }
        // Set after the fallback, so a replacing fade still takes the time the page gave its own
        // effect.
        transition.nDurationMs = milliseconds(page.dTransitionSeconds);
    }
    // Impress keeps one way on: after a time, or on a click. Its slide show still takes a
    // click on a page that advances by itself, and so does the deck.
    if (page.nChange == 1) {
        // The flag is set apart from the time because a delay of 0 is possible: such a page still
        // advances by itself, and the time alone could not tell it from one that waits for a
        // click. Values 0 and 2 of nChange both leave the defaults, so waiting for a page's
        // animations is not told apart from a plain click.
        transition.nAdvanceAfterMs = milliseconds(page.dAdvanceSeconds);
        transition.bAdvanceOnTime = true;
    }
    return transition;
}
