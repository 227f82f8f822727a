// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kpptxshow.h>

#include <QByteArray>
#include <QPair>
#include <QStringList>
#include <QVector>

// Reads what a deck says about itself as a whole: its sections, how it is shown, and its
// document properties. A part that cannot be read yields nothing: the slides still draw.
class KPresentationStateReader
{
public:
    // The sections of presentation.xml, each with the ids of its slides as written.
    static QVector<QPair<QString, QStringList>> sections(const QByteArray &presentation);
    // The sections as runs of consecutive slides, for the slide ids of the deck in order;
    // none when they do not hold the slides in order.
    static QVector<KPptxSection> sectionRuns(const QVector<QPair<QString, QStringList>> &sections,
                                             const QStringList &slideIds);
    static KPptxSlideShow slideShow(const QByteArray &presentationProperties);
    static KPptxProperties properties(const QByteArray &coreProperties);
};
