// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

// How a slide enters and leaves the slide show.
struct KPptxTransition
{
    // The entry effect, a code of KPptxTransitionEffects; 0 for none (the slide just appears).
    int nEffect = 0;
    int nDurationMs = 0; // 0 for the effect's usual speed
    bool bAdvanceOnClick = true;
    bool bAdvanceOnTime = false; // then the slide advances by itself after nAdvanceAfterMs
    int nAdvanceAfterMs = 0;

    bool isPlain() const { return nEffect == 0 && nDurationMs == 0 && bAdvanceOnClick && !bAdvanceOnTime; }
    bool operator==(const KPptxTransition &other) const
    {
        return nEffect == other.nEffect && nDurationMs == other.nDurationMs
               && bAdvanceOnClick == other.bAdvanceOnClick && bAdvanceOnTime == other.bAdvanceOnTime
               && nAdvanceAfterMs == other.nAdvanceAfterMs;
    }
};

// What a click on, or the pointer over, an area of a slide does in the slide show.
struct KPptxLink
{
    // A fixed type: a number read from a message or a file is held before it is judged.
    enum Action : int { OpenAddress = 1, JumpToSlide, FirstSlide, LastSlide, NextSlide, PreviousSlide, EndShow };

    // The area, in EMU from the slide's top left corner.
    qint64 nX = 0;
    qint64 nY = 0;
    qint64 nWidth = 0;
    qint64 nHeight = 0;
    Action action = OpenAddress;
    QString strAddress; // an http, https or mailto address, for OpenAddress
    int nSlide = 0;     // the 1-based slide number, for JumpToSlide
    bool bHover = false; // followed when the pointer comes over the area, not on a click
    // A link on words of a shape's text rather than on the shape: the area above is then
    // the shape's (empty when the deck leaves its size to the text), and the slide as
    // drawn tells where the words are.
    bool bInText = false;
    QString strWords; // the words it is on, as the slide shows them; empty when not known

    static bool isAction(int value) { return value >= OpenAddress && value <= EndShow; }
    // The addresses a picture deck may open: web pages and mail, nothing that reaches the
    // disk or runs a program.
    static bool isSafeAddress(const QString &address);
    bool operator==(const KPptxLink &other) const
    {
        return nX == other.nX && nY == other.nY && nWidth == other.nWidth && nHeight == other.nHeight
               && action == other.action && strAddress == other.strAddress && nSlide == other.nSlide
               && bHover == other.bHover && bInText == other.bInText && strWords == other.strWords;
    }
};

// How the whole presentation is shown.
struct KPptxSlideShow
{
    enum Kind : int { Presenter = 1, Window, Kiosk };
    Kind kind = Presenter;
    bool bLoop = false;       // starts again after the last slide until Esc
    bool bUseTimings = true;  // slides advance after their times
    bool operator==(const KPptxSlideShow &other) const
    {
        return kind == other.kind && bLoop == other.bLoop && bUseTimings == other.bUseTimings;
    }
};

// A named run of consecutive slides.
struct KPptxSection
{
    QString strName;
    int nSlides = 0;
    bool operator==(const KPptxSection &other) const { return strName == other.strName && nSlides == other.nSlides; }
};

// The document properties a picture deck carries over; empty ones are not written.
struct KPptxProperties
{
    QString strTitle;
    QString strSubject;
    QString strAuthor;
    QString strKeywords;
    QString strCategory;
    QString strLanguage;
    bool operator==(const KPptxProperties &other) const
    {
        return strTitle == other.strTitle && strSubject == other.strSubject && strAuthor == other.strAuthor
               && strKeywords == other.strKeywords && strCategory == other.strCategory
               && strLanguage == other.strLanguage;
    }
};

// Everything a picture deck keeps of its presentation besides the slides.
struct KPptxPresentationState
{
    KPptxSlideShow slideShow;
    QVector<KPptxSection> sections; // in order, covering the slides from the first; empty for none
    KPptxProperties properties;
};
