// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

#include <functional>

// Cuts the converter's copy of a long deck into parts of consecutive slides, each a
// package of its own that keeps every master, layout and other part and lists only its
// slides, so that each is converted by its own LibreOffice process: LibreOffice's time per
// slide grows with the length of the deck, and the pages of the first part can be drawn
// while the next is converted. A deck is kept whole when a part would draw something
// other than the whole deck does: a slide number (LibreOffice numbers each part from 1)
// or a presentation part that cannot be cut without rewriting what surrounds the slide
// list.
class KConverterDeckParts
{
public:
    // At most this many slides a part: below some 2,000 slides LibreOffice takes the same
    // time per slide, and a part of this size is ready to draw within seconds.
    static constexpr int MaxSlidesPerPart = 500;

    // Reads the copy at copyPath of a deck of slideCount slides within the host's bounds
    // for a deck. False, with the reason, only when it cannot be read or isCancelled said
    // so; a deck that is not cut then has one part.
    bool read(const QString &copyPath, int slideCount, const std::function<bool()> &isCancelled, QString *reason);

    int count() const { return m_firstSlides.size(); }
    // The 1-based number in the deck of the first slide of part `part`, and its slides.
    int firstSlide(int part) const { return m_firstSlides[part]; }
    int slideCount(int part) const;
    // Writes part `part` as a package at partPath: the copy with its slide list cut.
    bool write(int part, const QString &partPath, QString *reason) const;

private:
    QString m_strCopyPath;
    QString m_strPresentationPart;
    QString m_strPresentation; // the presentation part's text
    // Where each entry of the slide list begins and ends in m_strPresentation.
    QVector<int> m_slideStarts;
    QVector<int> m_slideEnds;
    QVector<int> m_firstSlides{1};
    int m_nSlideCount = 0;
};
