// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpresentationstatereader_p.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Reads three things out of presentation XML held in memory: named sections with their slide ids,
// slide show settings, and document properties. Section reading takes two steps: sections()
// collects the ids listed under each name, and sectionRuns() turns that result plus the slide
// order into a slide count per section. The XML readers keep no state between calls and discard
// partial results when the parser reports an error, returning an empty or default value instead.
bool isPresentationNamespace(const QStringRef &uri)
{
    return uri == QLatin1String("http://schemas.openxmlformats.org/presentationml/2006/main")
           || uri == QLatin1String("http://purl.oclc.org/ooxml/presentationml/main");
}

// An absent attribute arrives as an empty value and so yields the fallback, as does any spelling
// other than the four listed; the comparison is case sensitive.
bool isTrue(const QStringRef &value, bool fallback)
{
    if (value == QLatin1String("1") || value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("0") || value == QLatin1String("false"))
        return false;
    return fallback;
}

} // namespace

QVector<QPair<QString, QStringList>> KPresentationStateReader::sections(const QByteArray &presentation)
{
    // Sections live in an extension of the presentation, wherever a writer nests it.
    QVector<QPair<QString, QStringList>> found;
    QXmlStreamReader xml(presentation);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The section's namespace is not checked; the name attribute is what qualifies it.
        if (xml.name() == QLatin1String("section") && xml.attributes().hasAttribute(QLatin1String("name"))) {
            found.append({xml.attributes().value(QLatin1String("name")).toString(), QStringList()});
        } else if (xml.name() == QLatin1String("sldId") && !found.isEmpty()
                   && !isPresentationNamespace(xml.namespaceUri())) {
            found.last().second.append(xml.attributes().value(QLatin1String("id")).toString());
        }
    }
    return xml.hasError() ? QVector<QPair<QString, QStringList>>() : found;
}

// Sections must be contiguous and in slide order to be expressed as counts. With A = [1, 2], B =
// [3] and slides 1, 2, 9, 3, the result is A 3, B 1; with slides 3, 1 it is empty, because slide 1
// would step back from B to A.
QVector<KPptxSection> KPresentationStateReader::sectionRuns(const QVector<QPair<QString, QStringList>> &sections,
                                                            const QStringList &slideIds)
{
    if (sections.isEmpty())
        return {};
    QHash<QString, int> sectionOf;
    for (int i = 0; i < sections.size(); ++i) {
        for (const QString &id : sections[i].second)
            sectionOf.insert(id, i);
    }
    QVector<KPptxSection> runs;
    for (const auto &section : sections)
        runs.append({section.first, 0});
    int current = 0;
    for (const QString &id : slideIds) {
        const int section = sectionOf.value(id, -1);
        if (section < current && section >= 0)
            return {};
        // A slide the sections forget stays with the one before it.
        current = qMax(current, section);
        ++runs[current].nSlides;
    }
    return runs;
}

KPptxSlideShow KPresentationStateReader::slideShow(const QByteArray &presentationProperties)
{
    KPptxSlideShow show;
    QXmlStreamReader xml(presentationProperties);
    if (!xml.readNextStartElement())
        return show;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("showPr") || !isPresentationNamespace(xml.namespaceUri())) {
            // Skipping the whole subtree keeps this loop on direct children of the root.
            xml.skipCurrentElement();
            continue;
        }
        show.bLoop = isTrue(xml.attributes().value(QLatin1String("loop")), false);
        // Timings are on unless the attribute turns them off, unlike looping.
        show.bUseTimings = isTrue(xml.attributes().value(QLatin1String("useTimings")), true);
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("kiosk"))
                show.kind = KPptxSlideShow::Kiosk;
            else if (xml.name() == QLatin1String("browse"))
                show.kind = KPptxSlideShow::Window;
            xml.skipCurrentElement();
        }
        // Only the first showPr counts, and nothing after it is parsed, so later malformed XML
        // goes unnoticed.
        break;
    }
    return xml.hasError() ? KPptxSlideShow() : show;
}

KPptxProperties KPresentationStateReader::properties(const QByteArray &coreProperties)
{
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString cp = QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    KPptxProperties properties;
    // Pairs each namespace and local name with the member it fills, so matching does not depend on
    // the prefixes a document picks.
    const QVector<QPair<QPair<QString, QString>, QString KPptxProperties::*>> fields{
        {{dc, QStringLiteral("title")}, &KPptxProperties::strTitle},
        {{dc, QStringLiteral("subject")}, &KPptxProperties::strSubject},
        {{dc, QStringLiteral("creator")}, &KPptxProperties::strAuthor},
        {{cp, QStringLiteral("keywords")}, &KPptxProperties::strKeywords},
        {{cp, QStringLiteral("category")}, &KPptxProperties::strCategory},
        {{dc, QStringLiteral("language")}, &KPptxProperties::strLanguage},
    };
    QXmlStreamReader xml(coreProperties);
    if (!xml.readNextStartElement())
        return properties;
    while (xml.readNextStartElement()) {
        const QPair<QString, QString> name{xml.namespaceUri().toString(), xml.name().toString()};
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&name](const auto &candidate) { return candidate.first == name; });
        if (field == fields.end()) {
            xml.skipCurrentElement();
            continue;
        }
        // Including child elements gathers nested text instead of raising an error, and reading
        // stops at the end tag, ready for the next sibling. A repeated element overwrites the
        // earlier value.
        properties.*(field->second) = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return xml.hasError() ? KPptxProperties() : properties;
}
