// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpdfpagecontent.h"

#include <poppler-qt5.h>

#include <algorithm>
#include <memory>

namespace {

// Reads one PDF page into its size, its text in reading order and its link areas with the words
// they cover. The words are copied out of Poppler once, and both the page text and the link words
// are built from that one list and turned by inReadingOrder().
struct KDrawnWord
{
    QRectF box;
    QString strText;
    bool bSpaceAfter = false;
    bool bLineEnds = false;
};

// Words whose middle lies in the rectangle, joined as the page shows them.
QString wordsIn(const QRectF &rect, const QVector<KDrawnWord> &words)
{
    QString text;
    for (const KDrawnWord &word : words) {
        // The middle decides, so a word of a neighbouring line that merely overlaps the edge stays
        // out.
        if (!rect.contains(word.box.center()))
            continue;
        if (!text.isEmpty() && !text.endsWith(QLatin1Char(' ')))
            text += QLatin1Char(' ');
        text += word.strText;
    }
    return text.trimmed();
}

bool isRightToLeft(QChar c)
{
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirR || direction == QChar::DirAL;
}

bool isLeftToRight(QChar c)
{
    // Digits have a direction class other than DirL; without isDigit() a number in a right-to-left
    // line would stay reversed.
    return c.direction() == QChar::DirL || c.isDigit();
}

} // namespace

QString KPdfPageContent::inReadingOrder(const QString &line)
{
    if (std::none_of(line.begin(), line.end(), isRightToLeft))
        return line;
    QString turned(line.size(), QChar());
    // Turning the whole line puts right-to-left letters in order but reverses the rest, which the
    // loop turns back: with capitals for Hebrew, "12 CBA" becomes "ABC 21", then "ABC 12".
    std::reverse_copy(line.begin(), line.end(), turned.begin());
    for (int start = 0; start < turned.size();) {
        // Brackets of right-to-left text are drawn mirrored.
        if (!isLeftToRight(turned[start])) {
            turned[start] = turned[start].mirroredChar();
            ++start;
            continue;
        }
        // The run reaches over spaces and marks to the last left-to-right letter before
        // the next right-to-left one.
        int end = start;
        for (int i = start; i < turned.size() && !isRightToLeft(turned[i]); ++i) {
            if (isLeftToRight(turned[i]))
                end = i + 1;
        }
        std::reverse(turned.begin() + start, turned.begin() + end);
        start = end;
    }
    return turned;
}

KPdfPageContent KPdfPageContent::read(const Poppler::Page &page)
{
    KPdfPageContent content;
    content.size = page.pageSizeF();
    const QRectF bounds(QPointF(0, 0), content.size);

    QVector<KDrawnWord> words;
    for (Poppler::TextBox *box : page.textList()) {
        // The caller owns the boxes of textList(), and each goes at the end of its round, so only
        // whether a next word exists is kept, not the pointer.
        const std::unique_ptr<Poppler::TextBox> owned(box);
        words.append({box->boundingBox(), box->text(), box->hasSpaceAfter(), box->nextWord() == nullptr});
    }
    QString line;
    for (const KDrawnWord &word : qAsConst(words)) {
        line += word.strText;
        if (word.bSpaceAfter) {
            line += QLatin1Char(' ');
        } else if (word.bLineEnds) {
            content.strText += inReadingOrder(line.trimmed()) + QLatin1Char('\n');
            line.clear();
        }
    }
    // Adds words left over when the last one did not end a line.
    content.strText = (content.strText + inReadingOrder(line.trimmed())).trimmed();

    for (Poppler::Link *found : page.links()) {
        const std::unique_ptr<Poppler::Link> link(found);
        // Poppler gives the area as fractions of the page, its top below its bottom.
        const QRectF area = link->linkArea().normalized();
        KPdfLinkArea kept;
        // On a page 720 points wide, a left of 0.25 and a width of 0.5 give 180 to 540.
        kept.rect = QRectF(area.left() * content.size.width(), area.top() * content.size.height(),
                           area.width() * content.size.width(), area.height() * content.size.height())
                        .intersected(bounds);
        if (kept.rect.isEmpty())
            continue;
        if (link->linkType() == Poppler::Link::Browse) {
            kept.target = KPdfLinkArea::Address;
            kept.strAddress = static_cast<const Poppler::LinkBrowse *>(link.get())->url();
        } else if (link->linkType() == Poppler::Link::Goto) {
            kept.target = KPdfLinkArea::Page;
            // Counts from 1 within this PDF; readSlideContent() shifts it when the PDF holds a
            // later part of the deck.
            kept.nPage = static_cast<const Poppler::LinkGoto *>(link.get())->destination().pageNumber();
        }
        kept.strWords = inReadingOrder(wordsIn(kept.rect, words));
        content.links.append(kept);
    }
    return content;
}
