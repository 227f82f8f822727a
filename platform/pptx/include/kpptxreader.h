// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "klinkaddress.h"
#include "kpptxshow.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// What the host keeps of one slide besides its picture, and what a picture of it loses.
struct KPptxSlide
{
    bool bHidden = false; // left out of the slide show
    // The text of the notes page's body, paragraphs separated by '\r' and line breaks
    // within one by '\v'; empty when the slide has no notes or only empty ones.
    QString strNotes;
    QString strTitle; // the text of its title placeholder, on one line; empty without one
    // The descriptions its own pictures carry for readers, in the order of the slide.
    QStringList pictureDescriptions;
    // The font families its text asks for, each once, theme fonts resolved.
    QStringList requestedFonts;
    KPptxTransition transition;
    QVector<KPptxLink> links; // the click and hover areas a picture deck keeps
    bool bLinkedPicture = false; // a picture on it, its layout or master is only linked
    bool bEpsPicture = false; // a picture on it, its layout or master is in PostScript (EPS)
    // A link or action that a picture deck must not carry: one to a file or another
    // program, a macro, a sound, an outside presentation.
    bool bDroppedLink = false;
    bool bJumpToMissingSlide = false;       // a link to a slide the deck does not have
    bool bMalformedAddress = false;         // a web or mail address no program can open
    bool bAddressWithCredentials = false;   // a web address with a user name or password
    bool bAddressWithControls = false;      // an address with line breaks or other controls
    bool bMailFieldsDropped = false;        // a mail link kept without attach= and the like
    bool bUnplacedLink = false; // a link on a shape whose size the deck leaves to its text
    bool bLinksLeftOut = false; // its links are not kept because the host is told so
    // Its entry effect is one that only some programs know, kept as the nearest standard one.
    bool bApproximatedTransition = false;
    bool bTransitionSound = false;
    bool bAnimation = false;

    // Notes what a picture deck loses of a link to this address.
    void noteAddress(const KLinkAddress &judged);
};

// What the host needs to know of a deck before it renders it.
struct KPptxDeck
{
    qint64 slideWidthEmu = 0;
    qint64 slideHeightEmu = 0;
    QVector<KPptxSlide> slides; // in presentation order
    KPptxPresentationState presentation;
};

// Opens presentation packages written by other programs: Transitional and Strict,
// presentations, slide shows and templates (with or without macros).
class KPptxReader
{
public:
    // False, with errorMessage naming the file and the reason, for anything that is not
    // a readable presentation: not a regular file, not a zip, encrypted, truncated, no
    // presentation part, damaged XML, no slide size or one outside the format's range,
    // more slides or more inflated bytes than the host options DeckSlideLimit and
    // DeckReadLimitMb allow. isCancelled is asked while parts are inflated. deck is
    // only filled on success.
    static bool read(const QString &filePath, KPptxDeck *deck, QString *errorMessage,
                     const std::function<bool()> &isCancelled = {});
};
