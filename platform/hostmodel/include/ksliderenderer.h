// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class KHostDocument;
struct KHostSlide;
struct KPdfPageContent;

// Draws the slides of one document. Documents opened from a file, documents built in
// the host and decks made up for tests each bring their own.
class KSlideRenderer
{
public:
    virtual ~KSlideRenderer() = default;
    // The slide drawn at `dotsPerInch` into an image of `pixelSize` (the slide's size at
    // that resolution, rounded); a null image when it cannot be drawn, and errorString() says why.
    virtual QImage renderSlide(const KHostDocument &document, const KHostSlide &slide,
                               const QSize &pixelSize, double dotsPerInch) = 0;
    virtual QString errorString() const { return QString(); }
    // The slide's link areas and words as drawn; false when the renderer does not know them
    // or cannot draw the slide.
    virtual bool readDrawnContent(const KHostSlide &, KPdfPageContent *) { return false; }
    // Does now the slow work that the first slide would wait for (converting a deck);
    // false, with errorString(), when no slide of the document can be drawn.
    virtual bool prepare() { return true; }
    // Starts that work in the background instead, so that renders wait less.
    virtual void prepareInBackground() {}
    // False while renderSlide for the slide would wait for work running in the background,
    // after waiting up to waitMs for that work to end.
    virtual bool isReady(const KHostSlide &, int waitMs) const
    {
        Q_UNUSED(waitMs)
        return true;
    }
    // A picture of the slide stretched over pixelSize, for the host's own window. It leaves
    // alone what the renderer keeps ready for the next renderSlide call.
    virtual QImage renderPreview(const KHostDocument &document, const KHostSlide &slide, const QSize &pixelSize)
    {
        return renderSlide(document, slide, pixelSize, 0);
    }
    // Stops a conversion or drawing under way and makes later renders fail. Callable from
    // any thread while another one renders.
    virtual void cancel() {}
    // What the pictures drawn so far do not carry over of the deck, one line per kind
    // naming the slides; empty when nothing is lost or nothing is known.
    virtual QStringList lossReport() { return QStringList(); }
};
