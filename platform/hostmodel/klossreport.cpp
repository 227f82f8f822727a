// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "klossreport.h"

#include <kmetricfonts.h>

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {

// "BAAAAA+LiberationSans-Bold" is Liberation Sans: without the subset tag and the style.
QString drawnFamily(const QString &pdfFont)
{
    // Six capitals and a plus sign at the start are the tag that PDF puts before the name of a
    // font embedded in part. The anchor keeps a plus sign further on in the name, and the static
    // keeps the pattern from being compiled again for each font.
    static const QRegularExpression subsetTag(QStringLiteral("^[A-Z]{6}\\+"));
    QString family = pdfFont;
    family.remove(subsetTag);
    // Cuts at the first hyphen or comma: "Arial,Bold" and "Arial-Bold" both give "Arial", and a
    // name with neither stays whole.
    return family.section(QRegularExpression(QStringLiteral("[-,]")), 0, 0);
}

// Matches by prefix in one direction: the drawn name may go on after the requested one, as when a
// style is run into it, but a drawn name shorter than the requested one is no match.
bool drawnAs(const QString &requested, const QString &pdfFont)
{
    const QString drawn = KMetricFonts::squeezed(drawnFamily(pdfFont));
    const QString asked = KMetricFonts::squeezed(requested);
    // Any string starts with the empty string, so without this test an empty requested name would
    // count as drawn by whatever font came first.
    if (drawn.isEmpty() || asked.isEmpty())
        return false;
    if (drawn.startsWith(asked))
        return true;
    // A family that KMetricFonts lists as an equivalent counts as drawn, not as replaced. Its
    // entries are compared as they come, so they must already have the form that squeezed() gives.
    for (const QString &equivalent : KMetricFonts::equivalents(requested)) {
        if (drawn.startsWith(equivalent))
            return true;
    }
    return false;
}

// "slide 4", "slides 2, 5", "slides 1-12, 14".
QString slideList(const QVector<int> &numbers)
{
    QStringList parts;
    // The loop header has no step, because each pass handles a whole run and then jumps behind it.
    // The numbers must ascend without duplicates for runs to be found; both callers collect them
    // in slide order.
    for (int i = 0; i < numbers.size();) {
        int last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        // Only runs of three or more become a range. For 1, 2, 3, 5, 6 the first run has last - i
        // = 2 and gives "1-3", the second has 1 and gives "5, 6".
        if (last - i >= 2) {
            parts.append(QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[last]));
        } else {
            for (int k = i; k <= last; ++k)
                parts.append(QString::number(numbers[k]));
        }
        i = last + 1;
    }
    // Singular or plural depends on the slides, not on the parts: 1 to 12 is the single part
    // "1-12" and still needs "slides".
    return (numbers.size() == 1 ? QStringLiteral("slide ") : QStringLiteral("slides "))
           + parts.join(QStringLiteral(", "));
}

QString fontLine(const QVector<KPptxSlide> &slides, const QStringList &drawnFonts)
{
    // Without names of drawn fonts there is nothing to compare with, and every family asked for
    // would be reported as replaced.
    if (drawnFonts.isEmpty())
        return QString();
    // Family names are not case-sensitive: the first spelling met names the family.
    QStringList replaced;
    // The map sorts by squeezed name, so the list beside it keeps the order in which the families
    // were met and the spelling to show.
    QMap<QString, QVector<int>> slidesAsking;
    for (int i = 0; i < slides.size(); ++i) {
        for (const QString &family : slides[i].requestedFonts) {
            const auto isFamily = [&family](const QString &font) { return drawnAs(family, font); };
            // The drawn fonts are not told apart by slide: a family found among them counts as
            // drawn on every slide that asks for it.
            if (std::any_of(drawnFonts.begin(), drawnFonts.end(), isFamily))
                continue;
            // The index operator adds an empty list for a new family, and that emptiness marks the
            // first meeting below.
            QVector<int> &asking = slidesAsking[KMetricFonts::squeezed(family)];
            if (asking.isEmpty())
                replaced.append(family);
            // One slide may ask for a family in two spellings that squeeze to the same key; it is
            // still listed once.
            if (!asking.contains(i + 1))
                asking.append(i + 1);
        }
    }
    QStringList entries;
    for (const QString &family : replaced)
        entries.append(QStringLiteral("%1 (%2)").arg(family, slideList(slidesAsking[KMetricFonts::squeezed(family)])));
    return entries.isEmpty() ? QString()
                             : QStringLiteral("fonts replaced by other families: ") + entries.join(QStringLiteral("; "));
}

// The flag is a pointer to member, so this one loop serves each yes-or-no loss. No slide with the
// flag set gives an empty string, which lines() leaves out.
QString kindLine(const QVector<KPptxSlide> &slides, bool KPptxSlide::*flag, const QString &kind)
{
    QVector<int> numbers;
    for (int i = 0; i < slides.size(); ++i) {
        if (slides[i].*flag)
            numbers.append(i + 1);
    }
    return numbers.isEmpty() ? QString() : kind + QStringLiteral(": ") + slideList(numbers);
}

} // namespace

QStringList KLossReport::lines(const QVector<KPptxSlide> &slides, const QStringList &drawnFonts)
{
    // The order here is the order of the report. A new kind of loss needs only a flag in
    // KPptxSlide and an entry in this list.
    const QStringList candidates = {
        fontLine(slides, drawnFonts),
        kindLine(slides, &KPptxSlide::bLinkedPicture, QStringLiteral("pictures linked to an outside address are blank")),
        kindLine(slides, &KPptxSlide::bEpsPicture, QStringLiteral("EPS pictures are blank")),
        kindLine(slides, &KPptxSlide::bDroppedLink,
                 QStringLiteral("links to files, programs, macros, sounds or other documents are dropped")),
        kindLine(slides, &KPptxSlide::bJumpToMissingSlide,
                 QStringLiteral("links to slides that are not in the deck are dropped")),
        kindLine(slides, &KPptxSlide::bMalformedAddress,
                 QStringLiteral("links to web or mail addresses that no program can open are dropped")),
        kindLine(slides, &KPptxSlide::bAddressWithCredentials,
                 QStringLiteral("web links that carry a user name or password are dropped")),
        kindLine(slides, &KPptxSlide::bAddressWithControls,
                 QStringLiteral("links whose address holds line breaks or other control characters are dropped")),
        kindLine(slides, &KPptxSlide::bMailFieldsDropped,
                 QStringLiteral("mail links keep only their address, copies, subject and text; attachments and other "
                                "fields are dropped")),
        kindLine(slides, &KPptxSlide::bUnplacedLink,
                 QStringLiteral("links on shapes that take their size from their text are dropped")),
        kindLine(slides, &KPptxSlide::bLinksLeftOut, QStringLiteral("links are left out (host option keep_links)")),
        kindLine(slides, &KPptxSlide::bApproximatedTransition,
                 QStringLiteral("transitions shown as the nearest standard effect")),
        kindLine(slides, &KPptxSlide::bTransitionSound, QStringLiteral("transition sounds are not kept")),
        kindLine(slides, &KPptxSlide::bAnimation, QStringLiteral("animations are not kept")),
    };
    QStringList lines;
    for (const QString &line : candidates) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}
