// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kconverterdeckparts.h"

#include "kdeckreadlimit_p.h"
#include "kregularfile.h"
#include "kziparchive_p.h"

#include <QXmlStreamReader>

#include <vector>

namespace {

// Far above any real presentation part or slide.
constexpr qint64 MaxPartBytes = 64 * 1024 * 1024;

// The part the package names as its main document, as LibreOffice finds it; left empty
// when the package relationships do not say plainly. False when they cannot be read.
bool presentationPart(KZipArchive &archive, QString *partName, QString *reason)
{
    QByteArray data;
    if (!archive.readEntry(QStringLiteral("_rels/.rels"), MaxPartBytes, &data, reason))
        return false;
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement())
        return true;
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("Type")).endsWith(QLatin1String("/officeDocument"))
            && attributes.value(QLatin1String("TargetMode")).isEmpty()) {
            const QString target = attributes.value(QLatin1String("Target")).toString();
            *partName = target.startsWith(QLatin1Char('/')) ? target.mid(1) : target;
            return true;
        }
        xml.skipCurrentElement();
    }
    return true;
}

// Whether a slide, layout or master draws a slide number on a slide: a slide number field
// anywhere on a slide, or a slide's slide number placeholder (which may take its field
// from the layout); on a layout or master, a field outside the placeholders, which every
// slide below it shows. The placeholders of a layout or master appear only through
// the slides' own.
bool drawsSlideNumber(const QByteArray &xml)
{
    // What the bytes say is looked for in UTF-8; a part in UTF-16 is taken to draw one.
    if (xml.startsWith("\xff\xfe") || xml.startsWith("\xfe\xff") || (xml.size() > 1 && (!xml[0] || !xml[1])))
        return true;
    if (!xml.contains("slidenum") && !xml.contains("sldNum"))
        return false;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement())
        return false;
    const bool isSlide = reader.name() == QLatin1String("sld");
    if (!isSlide && reader.name() != QLatin1String("sldLayout") && reader.name() != QLatin1String("sldMaster"))
        return false;
    // For each shape around the element read, whether it is a placeholder.
    std::vector<bool> placeholders;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("sp") && !placeholders.empty())
            placeholders.pop_back();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef type = reader.attributes().value(QLatin1String("type"));
        if (reader.name() == QLatin1String("sp"))
            placeholders.push_back(false);
        else if (reader.name() == QLatin1String("ph") && !placeholders.empty())
            placeholders.back() = true;
        if (reader.name() == QLatin1String("fld") && type == QLatin1String("slidenum")
            && (isSlide || placeholders.empty() || !placeholders.back()))
            return true;
        if (isSlide && reader.name() == QLatin1String("ph") && type == QLatin1String("sldNum"))
            return true;
    }
    // A part that does not parse is one LibreOffice may read otherwise: keep the deck whole.
    return reader.hasError();
}

} // namespace

bool KConverterDeckParts::read(const QString &copyPath, int slideCount, const std::function<bool()> &isCancelled,
                               QString *reason)
{
    m_strCopyPath = copyPath;
    m_nSlideCount = slideCount;
    m_firstSlides = {1};
    if (slideCount <= MaxSlidesPerPart)
        return true;
    KZipArchive archive;
    QByteArray data;
    const int fd = openRegularFile(copyPath, reason);
    if (fd < 0 || !archive.openForReading(fd, reason) || !boundDeckReading(&archive, isCancelled, reason))
        return false;
    if (!presentationPart(archive, &m_strPresentationPart, reason))
        return false;
    if (m_strPresentationPart.isEmpty())
        return true;
    if (!archive.readEntry(m_strPresentationPart, MaxPartBytes, &data, reason))
        return false;
    // Offsets into the text are cut as text, so the part must come back as the same bytes.
    m_strPresentation = QString::fromUtf8(data);
    if (m_strPresentation.toUtf8() != data)
        return true;
    QXmlStreamReader xml(m_strPresentation);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("presentation"))
        return true;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("sldIdLst")) {
            xml.skipCurrentElement();
            continue;
        }
        // The offset after one token is where the next one begins.
        qint64 tokenStart = xml.characterOffset();
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
            if (xml.isStartElement()) {
                m_slideStarts.append(int(tokenStart));
                xml.skipCurrentElement();
                m_slideEnds.append(int(xml.characterOffset()));
            }
            tokenStart = xml.characterOffset();
        }
        break;
    }
    if (xml.hasError() || m_slideStarts.size() != slideCount)
        return true;
    for (zip_uint64_t i = 0; i < archive.entryCount(); ++i) {
        if (!archive.entryName(i).endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            continue;
        if (!archive.readEntryAt(i, MaxPartBytes, &data, reason))
            return false;
        if (drawsSlideNumber(data))
            return true;
    }
    for (int first = 1 + MaxSlidesPerPart; first <= slideCount; first += MaxSlidesPerPart)
        m_firstSlides.append(first);
    return true;
}

int KConverterDeckParts::slideCount(int part) const
{
    return (part + 1 < count() ? m_firstSlides[part + 1] : m_nSlideCount + 1) - m_firstSlides[part];
}

bool KConverterDeckParts::write(int part, const QString &partPath, QString *reason) const
{
    if (count() == 1)
        return copyRegularFile(m_strCopyPath, partPath, reason);
    const int first = m_firstSlides[part] - 1;
    const int last = first + slideCount(part) - 1;
    const QString cut = m_strPresentation.left(m_slideStarts.first())
                        + m_strPresentation.mid(m_slideStarts[first], m_slideEnds[last] - m_slideStarts[first])
                        + m_strPresentation.mid(m_slideEnds.last());
    KZipArchive archive;
    if (!copyRegularFile(m_strCopyPath, partPath, reason) || !archive.open(partPath, 0, reason))
        return false;
    for (zip_uint64_t i = 0; i < archive.entryCount(); ++i) {
        if (archive.entryName(i).compare(m_strPresentationPart, Qt::CaseInsensitive) == 0)
            return archive.replaceEntry(i, cut.toUtf8(), reason) && archive.close(reason);
    }
    *reason = QStringLiteral("its main part %1 is gone").arg(m_strPresentationPart);
    return false;
}
