// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "klinkplacement.h"

#include "khostdocument.h"

#include <kdecksanitizer.h>
#include <kpdfpagecontent.h>

#include <QRectF>
#include <QStringList>

namespace {

// Areas of one link this close on one line are one area: the drawing splits a line's
// words where their format changes.
constexpr double JoinGapPoints = 2.0;
// The drawing may put a shape's words a little outside its box.
constexpr double ShapeSlackPoints = 2.0;

QRectF boundsInPoints(const KPptxLink &link)
{
    const double scale = 1.0 / KHostDocument::EmuPerPoint;
    return QRectF(link.nX * scale, link.nY * scale, link.nWidth * scale, link.nHeight * scale);
}

bool hasPlace(const KPptxLink &link)
{
    return link.nWidth > 0 && link.nHeight > 0;
}

// Whether the drawn area does what the link does.
bool sameTarget(const KPptxLink &link, const KPdfLinkArea &area)
{
    switch (link.action) {
    case KPptxLink::OpenAddress: {
        if (area.target != KPdfLinkArea::Address)
            return false;
        // The converter draws a copy whose outside targets lead nowhere but still name
        // themselves; one too long to be named matches any address.
        if (area.strAddress.contains(QLatin1String("vantile-removed-link"))) {
            const QString original = KDeckSanitizer::removedTarget(area.strAddress);
            return original.isEmpty() || original == link.strAddress;
        }
        return area.strAddress == link.strAddress;
    }
    case KPptxLink::JumpToSlide:
        return area.target == KPdfLinkArea::Page && area.nPage == link.nSlide;
    default:
        return area.target != KPdfLinkArea::Address;
    }
}

bool onOneLine(const QRectF &a, const QRectF &b)
{
    const double overlap = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top());
    const double gap = qMax(a.left(), b.left()) - qMin(a.right(), b.right());
    return overlap >= 0.5 * qMin(a.height(), b.height()) && gap <= JoinGapPoints;
}

struct KFoundArea
{
    QRectF rect;
    QString strWords;
};

// The areas of one link, those on one line joined, in the order drawn.
QVector<KFoundArea> joined(const QVector<KFoundArea> &areas)
{
    QVector<KFoundArea> lines;
    for (const KFoundArea &area : areas) {
        if (!lines.isEmpty() && onOneLine(lines.last().rect, area.rect)) {
            lines.last().rect = lines.last().rect.united(area.rect);
            lines.last().strWords += QLatin1Char(' ') + area.strWords;
            lines.last().strWords = lines.last().strWords.trimmed();
        } else {
            lines.append(area);
        }
    }
    return lines;
}

} // namespace

namespace KLinkPlacement {

QVector<KPptxLink> place(const QVector<KPptxLink> &links, const KPdfPageContent &page)
{
    QVector<bool> taken(page.links.size(), false);
    // The drawn areas of each link: first those within its shape, then, for words whose
    // shape has no size of its own, any the slide has left.
    QVector<QVector<KFoundArea>> found(links.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < links.size(); ++i) {
            const KPptxLink &link = links[i];
            if (pass == 1 && (hasPlace(link) || !link.bInText))
                continue;
            const QRectF shape = boundsInPoints(link).adjusted(-ShapeSlackPoints, -ShapeSlackPoints,
                                                               ShapeSlackPoints, ShapeSlackPoints);
            for (int a = 0; a < page.links.size(); ++a) {
                const KPdfLinkArea &area = page.links[a];
                if (taken[a] || !sameTarget(link, area) || (pass == 0 && !shape.contains(area.rect.center())))
                    continue;
                taken[a] = true;
                found[i].append({area.rect, area.strWords});
            }
        }
    }

    const QRectF slide(QPointF(0, 0), page.size);
    QVector<KPptxLink> placed;
    for (int i = 0; i < links.size(); ++i) {
        KPptxLink link = links[i];
        // The drawing puts a turned shape's link elsewhere, over other words: a link on a
        // shape is known by its address.
        if (!link.bInText || found[i].isEmpty()) {
            if (hasPlace(link) && boundsInPoints(link).intersects(slide))
                placed.append(link);
            continue;
        }
        const QVector<KFoundArea> lines = joined(found[i]);
        QStringList words;
        for (const KFoundArea &area : lines)
            words.append(area.strWords);
        for (const KFoundArea &area : lines) {
            link.nX = qRound64(area.rect.left() * KHostDocument::EmuPerPoint);
            link.nY = qRound64(area.rect.top() * KHostDocument::EmuPerPoint);
            link.nWidth = qRound64(area.rect.width() * KHostDocument::EmuPerPoint);
            link.nHeight = qRound64(area.rect.height() * KHostDocument::EmuPerPoint);
            link.strWords = words.join(QLatin1Char(' ')).simplified();
            if (hasPlace(link))
                placed.append(link);
        }
    }
    return placed;
}

} // namespace KLinkPlacement
