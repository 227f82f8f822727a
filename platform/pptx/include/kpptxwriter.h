// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kpptxshow.h"

#include <QString>
#include <QVector>

#include <functional>

// One slide of a picture deck.
struct KPptxPictureSlide
{
    KPptxPictureSlide(const QString &pictureFile = QString(), bool hidden = false, const QString &notes = QString())
        : strPictureFile(pictureFile)
        , bHidden(hidden)
        , strNotes(notes)
    {
    }

    QString strPictureFile; // a PNG or JPEG file (recognised by its content); empty for a blank slide
    bool bHidden;           // left out of the slide show
    // Speaker notes, text only: paragraphs separated by '\r' or '\n', line breaks within
    // one by '\v'. A slide with empty notes gets no notes page.
    QString strNotes;
    KPptxTransition transition;
    // Invisible areas with a click or hover action, named by their strWords; a jump to a
    // slide the deck does not have is left out.
    QVector<KPptxLink> links;
    // What readers and search find of the picture: the slide's title, and its words in
    // reading order (lines separated by '\n'). A slide with neither has no area for them.
    QString strTitle;
    QString strText;
};

// Saves a presentation whose every slide is one picture stretched over the whole slide.
class KPptxWriter
{
public:
    // The sides a slide may have, 1 to 56 inches, in EMU.
    static constexpr qint64 MinSlideSideEmu = 914400;
    static constexpr qint64 MaxSlideSideEmu = 51206400;
    static bool isSlideSide(qint64 emu) { return emu >= MinSlideSideEmu && emu <= MaxSlideSideEmu; }

    // One slide per entry of slides, in order. The picture bytes are copied from their
    // files while the package is written, never held in memory. An existing file is never replaced: the package is written beside the
    // target under a private name and takes the target's name only when complete and
    // only if that name is still free. On failure (false, errorMessage naming the file
    // and the reason, targetExists telling whether the name was taken) no partial file
    // remains. isCancelled is polled while the package is written; true abandons it.
    // Both slide sides must be isSlideSide().
    static bool write(const QString &targetPath, qint64 slideWidthEmu, qint64 slideHeightEmu,
                      const QVector<KPptxPictureSlide> &slides, QString *errorMessage,
                      bool *targetExists = nullptr, const std::function<bool()> &isCancelled = {});
    // The same, with the slide-show settings, sections and document properties given.
    // Sections past the last slide are left out.
    static bool write(const QString &targetPath, qint64 slideWidthEmu, qint64 slideHeightEmu,
                      const QVector<KPptxPictureSlide> &slides, const KPptxPresentationState &presentation,
                      QString *errorMessage, bool *targetExists = nullptr,
                      const std::function<bool()> &isCancelled = {});
};
