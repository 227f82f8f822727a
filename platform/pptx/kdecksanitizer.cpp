// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdecksanitizer.h"

#include "kdeckreadlimit_p.h"
#include "koutsidereferences_p.h"
#include "kziparchive_p.h"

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

// The relationships with every outside target replaced; `changed` tells whether there
// was one. A part that does not parse keeps no relationship at all.
QByteArray neutralize(const QByteArray &xml, bool *changed)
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

} // namespace

QString KDeckSanitizer::removedTarget(const QString &address)
{
    const int marker = address.lastIndexOf(RemovedTarget + QLatin1Char('/'));
    if (marker < 0)
        return QString();
    const QString digits = address.mid(marker + RemovedTarget.size() + 1);
    for (const QChar digit : digits) {
        if (!isxdigit(digit.unicode()) || digit.unicode() > 127)
            return QString();
    }
    return QString::fromUtf8(QByteArray::fromHex(digits.toLatin1()));
}

bool KDeckSanitizer::removeOutsideLinks(const QString &copyPath, const std::function<bool()> &isCancelled,
                                        QString *reason)
{
    KZipArchive archive;
    if (!archive.open(copyPath, 0, reason) || !boundDeckReading(&archive, isCancelled, reason))
        return false;
    // Every entry by its place, not by name: of two entries with one name, either may be
    // the one the converter reads.
    for (zip_uint64_t i = 0; i < archive.entryCount(); ++i) {
        const bool isRelationships = archive.entryName(i).endsWith(QLatin1String(".rels"), Qt::CaseInsensitive);
        // Any part may be taken for a picture by its content, whatever its name says.
        if (!isRelationships && !KOutsideReferences::mayReferToTheOutside(archive.entryStart(i, SniffedBytes)))
            continue;
        QByteArray xml;
        if (!archive.readEntryAt(i, MaxRelationshipsBytes, &xml, reason))
            return false;
        bool changed = false;
        const QByteArray safe = isRelationships ? neutralize(xml, &changed)
                                                : KOutsideReferences::withoutReferences(xml, &changed);
        if (changed && !archive.replaceEntry(i, safe, reason))
            return false;
    }
    return archive.close(reason);
}
