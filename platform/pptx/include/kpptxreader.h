// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

#include <functional>

// What the host needs to know of a deck before it renders it.
struct KPptxDeck
{

    qint64 slideWidthEmu = 0;
    qint64 slideHeightEmu = 0;
    // One entry per slide in presentation order; true for a slide hidden in the show.
    QVector<bool> hiddenSlides;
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
