// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpicturedeck.h"

#include "kzipreader.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

namespace {

// The text of a notes slide's body paragraphs; null without the part.
QString notesText(const QString &xml)
{
    // A part that is missing and one that is empty both arrive here as an empty string.
    if (xml.isEmpty())
        return QString();
    // The word boundary keeps <a:pPr> from passing for a paragraph. The first alternative takes
    // the self-closing <a:p/>, which captures nothing and so becomes an empty line.
    static const QRegularExpression paragraph(R"re(<a:p\b[^>]*?(?:/>|>(.*?)</a:p>))re");
    static const QRegularExpression text(R"re(<a:t>([^<]*)</a:t>)re");
    QStringList paragraphs;
    const int body = xml.indexOf(QLatin1String("type=\"body\""));
    // Starts at the body placeholder to skip text placed before it; without one, indexOf gives -1
    // and the search covers the whole part. Runs are joined without a separator, so "Hel" and "lo"
    // in one paragraph read "Hello".
    for (auto it = paragraph.globalMatch(xml, qMax(body, 0)); it.hasNext();) {
        QString joined;
        for (auto run = text.globalMatch(it.next().captured(1)); run.hasNext();)
            joined += run.next().captured(1);
        paragraphs.append(joined);
    }
    const QString joined = paragraphs.join(QLatin1Char('\n')).replace(QLatin1String("&amp;"), QLatin1String("&"));
    return joined.isNull() ? QStringLiteral("") : joined; // a notes page, even an empty one, is not null
}

// Relationship id to target, resolved against the folder of the part they belong to.
QHash<QString, QString> relationships(const KZipReader &package, const QString &part)
{
    // For ppt/slides/slide1.xml the folder is ppt/slides and the relationships lie in
    // ppt/slides/_rels/slide1.xml.rels. A target of ../media/image1.png then cleans up to
    // ppt/media/image1.png, the name the zip entry has. Without a relationships part the result is
    // empty.
    const int slash = part.lastIndexOf('/');
    const QString folder = part.left(slash);
    const QString relsName = folder + "/_rels/" + part.mid(slash + 1) + ".rels";
    const QString xml = QString::fromUtf8(package.part(relsName));
    QHash<QString, QString> targets;
    // XML attributes may come in either order, so one pattern takes Id before Target and the other
    // Target before Id.
    static const QRegularExpression relationship(
        R"re(<Relationship\b[^>]*?\bId="([^"]+)"[^>]*?\bTarget="([^"]+)")re");
    static const QRegularExpression reversed(
        R"re(<Relationship\b[^>]*?\bTarget="([^"]+)"[^>]*?\bId="([^"]+)")re");
    for (auto it = relationship.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        targets.insert(m.captured(1), QDir::cleanPath(folder + '/' + m.captured(2)));
    }
    for (auto it = reversed.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        targets.insert(m.captured(2), QDir::cleanPath(folder + '/' + m.captured(1)));
    }
    return targets;
}

} // namespace

// Follows the package's own links: slide ids in the presentation, their relationships to slide
// parts, and from there to the picture and the notes. Failing to open the package or find a slide
// size leaves the deck untouched; a missing slide part leaves it filled up to the slide before.
bool KPictureDeck::read(const QString &filePath, KPictureDeck *deck, QString *errorMessage)
{
    const KZipReader package(filePath);
    if (!package.isOpen()) {
        *errorMessage = QStringLiteral("%1 is not a zip package").arg(filePath);
        return false;
    }
    const QString presentationPart = QStringLiteral("ppt/presentation.xml");
    const QString presentation = QString::fromUtf8(package.part(presentationPart));
    static const QRegularExpression size(R"re(<p:sldSz\b[^>]*?\bcx="(\d+)"[^>]*?\bcy="(\d+)")re");
    const auto sizeMatch = size.match(presentation);
    if (!sizeMatch.hasMatch()) {
        *errorMessage = QStringLiteral("%1 has no slide size").arg(filePath);
        return false;
    }
    deck->slideSizeEmu = QSize(sizeMatch.captured(1).toInt(), sizeMatch.captured(2).toInt());
    deck->pictures.clear();
    deck->hidden.clear();
    deck->notes.clear();
    deck->pictureParts.clear();
    const auto presentationTargets = relationships(package, presentationPart);
    // The order of these elements is the slide order, whatever numbers the part names carry. The
    // word boundary keeps the enclosing <p:sldIdLst> out.
    static const QRegularExpression slideId(R"re(<p:sldId\b[^>]*?\br:id="([^"]+)")re");
    static const QRegularExpression blip(R"re(<a:blip\b[^>]*?\br:embed="([^"]+)")re");
    for (auto it = slideId.globalMatch(presentation); it.hasNext();) {
        const QString slidePart = presentationTargets.value(it.next().captured(1));
        const QString slide = QString::fromUtf8(package.part(slidePart));
        // An id without a relationship also ends here, as its part name is empty and no content is
        // found.
        if (slide.isEmpty()) {
            *errorMessage = QStringLiteral("%1 lacks the slide part %2").arg(filePath, slidePart);
            return false;
        }
        const auto embed = blip.match(slide);
        QImage picture;
        QString media;
        if (embed.hasMatch()) {
            media = relationships(package, slidePart).value(embed.captured(1));
            picture = QImage::fromData(package.part(media));
        }
        // The four lists grow by one entry per slide, with a null or empty one where something is
        // absent, so that one index means the same slide in each. A picture that does not decode
        // is null while its part name is kept.
        deck->pictures.append(picture);
        static const QRegularExpression hidden(R"re(<p:sld\b[^>]*\bshow="0")re");
        deck->hidden.append(hidden.match(slide).hasMatch());
        QString notesPart;
        const auto slideTargets = relationships(package, slidePart);
        for (auto target = slideTargets.cbegin(); target != slideTargets.cend(); ++target) {
            if (target.value().contains(QLatin1String("notesSlides/")))
                notesPart = target.value();
        }
        deck->notes.append(notesPart.isEmpty() ? QString()
                                               : notesText(QString::fromUtf8(package.part(notesPart))));
        deck->pictureParts.append(media);
    }
    return true;
}
