// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KHostDocument;

// Made-up decks for tests: slide n is drawn in KNumberedSlideRenderer's colour for n.
struct KFakeDeck
{
    int nSlides = 3;
    qint64 nWidthEmu = 12192000;
    qint64 nHeightEmu = 6858000;
    QString strName = QStringLiteral("Deck.pptx");
    QSet<int> nullSlides;                       // slide numbers the host fails to render
    QString strRenderError;                     // why, as the renderer tells it
    QSet<int> hiddenSlides;                     // slide numbers left out of the show
    QMap<int, QString> notes;                   // speaker notes by slide number
    std::function<void(int number)> onRender;   // called as slide n is rendered
    QStringList losses;                         // the host's report of what a picture deck loses

    // Opens the deck in the host as its active presentation.
    std::shared_ptr<KHostDocument> open() const;
};
