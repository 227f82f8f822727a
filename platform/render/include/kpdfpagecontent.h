// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

namespace Poppler {
class Page;
}

// A link as the drawn page has it: a rectangle over its words or its shape.
struct KPdfLinkArea
{
    enum Target { Address = 1, Page, Other };
    QRectF rect; // in points from the page's top left corner, within the page
    Target target = Other;
    QString strAddress; // for Address, as the PDF writes it
    int nPage = 0;      // for Page, 1-based
    QString strWords;   // the words drawn under the rectangle
};

// What a drawn slide shows besides its picture: its link areas and its words.
struct KPdfPageContent
{
    QSizeF size; // the page, in points
    QVector<KPdfLinkArea> links; // in the order the page lists them
    // The words in reading order, lines separated by '\n'.
    QString strText;

    // Reads a page; a link outside the page is left out, one partly outside is cut to it.
    static KPdfPageContent read(const Poppler::Page &page);
    // A line of the page as it is read. The drawing gives a line's letters from left to
    // right, so a line of right-to-left script comes reversed: it is turned round, and
    // the left-to-right runs in it (numbers, Latin words) back again; brackets of the
    // right-to-left text, drawn mirrored, turn back too.
    static QString inReadingOrder(const QString &drawnLine);
};
