// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdecksanitizer.h"

#include "kdeckreadlimit_p.h"
#include "koutsidereferences_p.h"
#include "kxmlcharacters_p.h"
#include "kziparchive_p.h"

#include <QDir>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cctype>

namespace {

// Far above any real relationship part or picture that is XML.
constexpr qint64 MaxRelationshipsBytes = 64 * 1024 * 1024;
// Enough to tell XML and compressed data from any other picture.
constexpr int SniffedBytes = 64;
// A part name in the package that no deck has: whatever pointed outside now finds nothing.
// The old target follows in hexadecimal, so that a link in what the converter draws can
// be told from the others; a target too long for a file name is not named.
const QString RemovedTarget = QStringLiteral("vantile-removed-link");
constexpr int MaxNamedTargetBytes = 120;

QString replacementOf(const QStringRef &target)
{
    const QByteArray bytes = target.toUtf8();
    return bytes.size() > MaxNamedTargetBytes ? RemovedTarget
                                              : RemovedTarget + QLatin1Char('/') + QString::fromLatin1(bytes.toHex());
}

// The folder the targets of a relationship part start from: that of the part it belongs
// to, "ppt/slides" for "ppt/slides/_rels/slide1.xml.rels"; empty for the package's own.
QString targetFolder(const QString &relationshipsPart)
{
    const QString relsFolder = relationshipsPart.section(QLatin1Char('/'), 0, -2);
    return relsFolder.section(QLatin1Char('/'), 0, -2);
}

// The part an internal target names, as a name in the package; empty when it climbs out.
QString targetPart(const QString &folder, const QStringRef &target)
{
    const QString path = QUrl::fromPercentEncoding(target.toUtf8()).section(QLatin1Char('#'), 0, 0);
    const QString absolute = path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + folder + QLatin1Char('/') + path;
    const QString clean = QDir::cleanPath(absolute);
    return clean.startsWith(QLatin1String("/..")) ? QString() : clean.mid(1);
}

// The relationships with every outside target replaced, and without those whose target
// is not in the package (LibreOffice aborts on a slide jump to a slide that is not
// there); `changed` tells whether there was one. A part that does not parse keeps no
// relationship at all.
QByteArray neutralize(const QByteArray &xml, const QString &folder, const QSet<QString> &parts, bool *changed)
{
    QByteArray rewritten;
    QXmlStreamWriter writer(&rewritten);
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    QXmlStreamReader reader(xml);
    *changed = false;
    if (reader.readNextStartElement()) {
        writer.writeDefaultNamespace(reader.namespaceUri().toString());
        writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
        while (reader.readNextStartElement()) {
            QXmlStreamAttributes attributes = reader.attributes();
            const QStringRef target = attributes.value(QLatin1String("Target"));
            const QStringRef mode = attributes.value(QLatin1String("TargetMode"));
            if (KOutsideReferences::leavesThePackage(target, mode)) {
                QXmlStreamAttributes kept;
                for (const QXmlStreamAttribute &attribute : qAsConst(attributes)) {
                    if (attribute.qualifiedName() != QLatin1String("TargetMode") && attribute.qualifiedName() != QLatin1String("Target"))
                        kept.append(attribute);
                }
                kept.append(QStringLiteral("Target"), replacementOf(target));
                attributes = kept;
                *changed = true;
            } else if (!parts.contains(targetPart(folder, target).toCaseFolded())) {
                *changed = true;
                reader.skipCurrentElement();
                continue;
            }
            writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
            writer.writeAttributes(attributes);
            writer.writeEndElement();
            reader.skipCurrentElement();
        }
    }
    if (reader.hasError()) {
        *changed = true;
        return QByteArray();
    }
    writer.writeEndDocument();
    return rewritten;
}

// Whether the part is XML that parses to its end, as far as this reader can tell.
bool parses(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

QString KDeckSanitizer::removedTarget(const QString &address)
{
    const int marker = address.lastIndexOf(RemovedTarget + QLatin1Char('/'));
    if (marker < 0)
        return QString();
    const QString digits = address.mid(marker + RemovedTarget.size() + 1);
    for (const QChar digit : digits) {
        // isxdigit() takes a byte's value only: the address is the converter's, of the deck's words.
        if (digit.unicode() > 127 || !isxdigit(digit.unicode()))
            return QString();
    }
    return QString::fromUtf8(QByteArray::fromHex(digits.toLatin1()));
}

bool KDeckSanitizer::prepareForConverter(const QString &copyPath, const std::function<bool()> &isCancelled,
                                         QString *reason)
{
    KZipArchive archive;
    if (!archive.open(copyPath, 0, reason) || !boundDeckReading(&archive, isCancelled, reason))
        return false;
    // Part names are not case-sensitive in a package.
    QSet<QString> parts;
    for (zip_uint64_t i = 0; i < archive.entryCount(); ++i)
        parts.insert(archive.entryName(i).toCaseFolded());
    // Every entry by its place, not by name: of two entries with one name, either may be
    // the one the converter reads.
    for (zip_uint64_t i = 0; i < archive.entryCount(); ++i) {
        const QString name = archive.entryName(i);
        const bool isRelationships = name.endsWith(QLatin1String(".rels"), Qt::CaseInsensitive);
        // Any part may be taken for a picture by its content, whatever its name says.
        if (!isRelationships && !KOutsideReferences::mayReferToTheOutside(archive.entryStart(i, SniffedBytes)))
            continue;
        QByteArray xml;
        if (!archive.readEntryAt(i, MaxRelationshipsBytes, &xml, reason))
            return false;
        // A compressed picture is no text to clean; it goes whole, for an empty picture.
        bool cleaned = false;
        const QByteArray allowed = !isRelationships && KOutsideReferences::isCompressed(xml)
                                       ? xml
                                       : KXmlCharacters::withoutForbidden(xml, &cleaned);
        bool changed = false;
        const QByteArray safe = isRelationships ? neutralize(allowed, targetFolder(name), parts, &changed)
                                                : KOutsideReferences::withoutReferences(allowed, &changed);
        if ((changed || cleaned) && !archive.replaceEntry(i, changed ? safe : allowed, reason))
            return false;
    }
    return archive.close(reason);
}

QStringList KDeckSanitizer::partsThatDoNotParse(const QString &copyPath)
{
    QStringList damaged;
    KZipArchive archive;
    QString ignored;
    if (!archive.open(copyPath, ZIP_RDONLY, &ignored) || !boundDeckReading(&archive, {}, &ignored))
        return damaged;
    for (zip_uint64_t i = 0; i < archive.entryCount(); ++i) {
        const QString name = archive.entryName(i);
        QByteArray xml;
        if ((name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
             || name.endsWith(QLatin1String(".rels"), Qt::CaseInsensitive))
            && archive.readEntryAt(i, MaxRelationshipsBytes, &xml, &ignored) && !parses(xml))
            damaged.append(name);
    }
    return damaged;
}
