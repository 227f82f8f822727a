// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "koutsidereferences_p.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cctype>

namespace {

// Tells which relationship targets lead out of a package and strips such references from SVG
// pictures. withoutReferences() first finds the root element, then has rewriteSvg() copy the
// picture token by token, with staysInside() judging each link and safeStyle() the style text. The
// `changed` flag is handed down through these calls and is only ever raised after its reset at the
// start. A picture that cannot be examined is replaced by this empty one.
const QByteArray EmptyPicture = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";

// Leading byte-order mark and white space skipped: the converter sniffs content, not names.
bool looksLikeXml(const QByteArray &bytes)
{
    int i = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes.at(i))))
        ++i;
    return i < bytes.size() && bytes.at(i) == '<';
}

// Inside the picture (#id) or a raster picture carried in the reference itself; a data
// URL of another SVG could name the outside in turn.
bool staysInside(const QString &reference)
{
    static const QRegularExpression embeddedRaster(
        QStringLiteral("^\\s*data:image/(png|jpe?g|gif|bmp|webp)\\s*[;,]"), QRegularExpression::CaseInsensitiveOption);
    return reference.trimmed().startsWith(QLatin1Char('#')) || embeddedRaster.match(reference).hasMatch();
}

// Style text without url(), src() and @import that lead outside. A backslash could hide
// either behind an escape, so such style text is dropped whole.
QString safeStyle(const QString &style, bool *changed)
{
    if (style.contains(QLatin1Char('\\'))) {
        *changed = true;
        return QString();
    }
    // Group 1 is the function and group 2 its target, quotes included; an @import rule leaves both
    // empty, which is how the loop tells the two apart.
    static const QRegularExpression reference(
        QStringLiteral("(url|src)\\s*\\(\\s*(\"[^\"]*\"|'[^']*'|[^)]*)\\s*\\)|@import[^;]*;?"),
        QRegularExpression::CaseInsensitiveOption);
    QString safe;
    int done = 0;
    QRegularExpressionMatchIterator it = reference.globalMatch(style);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString target = match.captured(2);
        if (target.size() >= 2 && (target.startsWith(QLatin1Char('"')) || target.startsWith(QLatin1Char('\''))))
            target = target.mid(1, target.size() - 2);
        // A reference that may stay is not copied here: `done` stays where it is, so the text is
        // taken along with the next piece.
        if (!match.captured(1).isEmpty() && staysInside(target))
            continue;
        // "fill:url(a.png)" becomes "fill:none", which is still a valid declaration, while an
        // @import rule vanishes altogether.
        safe += style.mid(done, match.capturedStart() - done) + (match.captured(1).isEmpty() ? QString() : QStringLiteral("none"));
        done = match.capturedEnd();
        *changed = true;
    }
    return safe + style.mid(done);
}

// In any letters: a reader that is careless of case must find nothing either.
bool isReferenceAttribute(const QStringRef &name)
{
    return name.compare(QLatin1String("href"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("src"), Qt::CaseInsensitive) == 0;
}

// The SVG rewritten token by token; false if it does not parse.
bool rewriteSvg(QXmlStreamReader &reader, QXmlStreamWriter &writer, bool *changed)
{
    int styleDepth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::StartElement: {
            for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations()) {
                if (declaration.prefix().isEmpty())
                    writer.writeDefaultNamespace(declaration.namespaceUri().toString());
                else
                    writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
            }
            writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                QString value = attribute.value().toString();
                if (isReferenceAttribute(attribute.name()) && !staysInside(value)) {
                    *changed = true;
                    continue;
                }
                value = safeStyle(value, changed);
                if (attribute.namespaceUri().isEmpty())
                    writer.writeAttribute(attribute.qualifiedName().toString(), value);
                else
                    writer.writeAttribute(attribute.namespaceUri().toString(), attribute.name().toString(), value);
            }
            if (styleDepth > 0 || reader.name().compare(QLatin1String("style"), Qt::CaseInsensitive) == 0)
                ++styleDepth;
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            if (styleDepth > 0)
                --styleDepth;
            break;
        case QXmlStreamReader::Characters:
            writer.writeCharacters(styleDepth > 0 ? safeStyle(reader.text().toString(), changed) : reader.text().toString());
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            *changed = true;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            // A style sheet may be fetched from anywhere; other instructions draw nothing.
            if (reader.processingInstructionTarget().compare(QLatin1String("xml-stylesheet"), Qt::CaseInsensitive) == 0)
                *changed = true;
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return false;
    writer.writeEndDocument();
    return true;
}

} // namespace

namespace KOutsideReferences {

bool leavesThePackage(const QStringRef &target, const QStringRef &mode)
{
    // The mode is compared exactly and a missing one counts as "Internal". A drive letter as in
    // "C:\a.png" also passes for a scheme and so leads out.
    static const QRegularExpression scheme(QStringLiteral("^\\s*[A-Za-z][A-Za-z0-9+.-]*:"));
    return (!mode.isEmpty() && mode != QLatin1String("Internal")) || scheme.match(target).hasMatch()
           || target.startsWith(QLatin1String("//")) || target.startsWith(QLatin1String("\\\\"));
}

bool isCompressed(const QByteArray &start)
{
    return start.startsWith("\x1f\x8b");
}

bool mayReferToTheOutside(const QByteArray &start)
{
    return isCompressed(start) || looksLikeXml(start);
}

QByteArray withoutReferences(const QByteArray &part, bool *changed)
{
    *changed = false;
    if (isCompressed(part)) {
        *changed = true;
        return EmptyPicture;
    }
    if (!looksLikeXml(part))
        return part;
    QXmlStreamReader root(part);
    while (!root.atEnd() && !root.isStartElement())
        root.readNext();
    const bool isSvg = root.isStartElement() && root.name().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    if (!isSvg) {
        // The converter may still take a damaged part that mentions an SVG for one.
        if (root.hasError() && part.toLower().contains("<svg")) {
            *changed = true;
            return EmptyPicture;
        }
        return part;
    }
    QByteArray safe;
    QXmlStreamReader reader(part);
    QXmlStreamWriter writer(&safe);
    if (!rewriteSvg(reader, writer, changed)) {
        *changed = true;
        return EmptyPicture;
    }
    return *changed ? safe : part;
}

} // namespace KOutsideReferences
