// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpptxwriter.h"

#include "kexclusiverename.h"
#include "kfilenamebytes.h"
#include "kleftovers.h"
#include "kprivatefolder.h"
#include "kpptxtransitioneffects.h"
#include "kziparchive_p.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <QXmlStreamWriter>

#include <functional>
#include <sys/stat.h>

namespace {

// Portrait 7.5 x 10 in: what presentation programs write when a deck has no notes.
constexpr qint64 NotesWidthEmu = 6858000;
// Every package gets this notes size, with or without notes pages.
constexpr qint64 NotesHeightEmu = 9144000;
// The format allows slide ids from 256 up. Slide number n gets 256 + n - 1, both in the slide list
// and in the sections, which refer to slides by this id and not by relationship.
constexpr int FirstSlideId = 256;
// Master and layout ids share one id space at and above 2^31; slidemaster.xml gives its
// one layout the id after this.
constexpr qint64 MasterId = 2147483648LL;
// The package being written, hidden beside its target.
const QString PackagePrefix = QStringLiteral(".vantile-save-");

const QString NamespacePml = QStringLiteral("http://schemas.openxmlformats.org/presentationml/2006/main");
const QString NamespaceRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Built from the constant above it, so it must stay below it: constants of one source file are
// initialised in the order they are written.
const QString RelationshipType = NamespaceRelationships + QLatin1Char('/');
const QString ContentTypePml = QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.");

// How a picture format appears in the package: the extension names the media part, and the content
// type is declared once for that extension.
struct KPictureKind
{
    QString extension;
    QString contentType;
};

// These two objects also serve as identities: slides hold pointers to them, and contentTypes()
// looks the kinds up by address, so a copy of one would not be found.
const KPictureKind PngKind{QStringLiteral("png"), QStringLiteral("image/png")};
const KPictureKind JpegKind{QStringLiteral("jpeg"), QStringLiteral("image/jpeg")};

// One link from a part to another. It has no id field, because relationships() derives the id from
// the entry's position in its list.
struct KRelationship
{
    QString type;
    // Relative to the folder of the part that owns the relationship, or a complete address when
    // bExternal is set.
    QString target;
    bool bExternal = false;
};

QString displayPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Readers check that the extension matches the data, so the kind comes from the bytes.
bool detectPicture(const QString &path, const KPictureKind **kind, QString *reason)
{
    // Opening the file here also reports an unreadable picture before anything has been written.
    // On failure `kind` is left untouched and `reason` says why.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("the picture %1 cannot be read (%2)")
                      .arg(displayPath(path), file.errorString());
        return false;
    }
    // A file shorter than 8 bytes yields what it has; it then fails the PNG comparison, which
    // needs all 8, and can still match the 3 bytes a JPEG starts with.
    const QByteArray magic = file.read(8);
    if (magic == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        *kind = &PngKind;
        return true;
    }
    if (magic.startsWith("\xff\xd8\xff")) {
        *kind = &JpegKind;
        return true;
    }
    *reason = QStringLiteral("the picture %1 is neither a PNG nor a JPEG file").arg(displayPath(path));
    return false;
}

// A part that is the same in every package, from templates/. The files are kept indented
// and carry a licence comment; neither belongs in the package.
QByteArray fixedPart(const char *name)
{
    // A template that cannot be opened gives an empty array. slidePart() and
    // presentationProperties() pass the emptiness on, and addXmlPart() turns it into an error.
    QFile file(QStringLiteral(":/kpptx/templates/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // The shortest match stops at the first comment end; a greedy one would swallow the elements
    // between two comments. The dot has to match line breaks because a comment may span lines.
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->\\s*"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // Removes whatever white space stands alone between two tags, so a template cannot carry a
    // text that consists of spaces only.
    static const QRegularExpression indentation(QStringLiteral(">\\s+<"));
    QString xml = QString::fromUtf8(file.readAll());
    xml.remove(comment);
    xml.replace(indentation, QStringLiteral("><"));
    // Trimming matters beyond tidiness: presentationProperties() checks that the template's last
    // two characters close an empty element.
    return xml.trimmed().toUtf8();
}

// A part whose content depends on the deck; `body` writes its root element.
QByteArray variablePart(const std::function<void(QXmlStreamWriter &)> &body)
{
    // The buffer writes straight into `xml`, so the bytes are complete once the document has been
    // ended. The body runs before this function returns, which is why callers may capture their
    // locals by reference.
    QByteArray xml;
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    // Declares the document standalone.
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    body(writer);
    writer.writeEndDocument();
    return xml;
}

// Numbers the entries from rId1 in list order. Whoever refers to an entry has to know its
// position, so inserting one in the middle changes the ids of all that follow.
QByteArray relationships(const QVector<KRelationship> &entries)
{
    return variablePart([&entries](QXmlStreamWriter &xml) {
        // Declared before any element is open, so the namespace lands on the root element that
        // comes next. The other parts rely on the same rule for their prefixes.
        xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships"));
        xml.writeStartElement(QStringLiteral("Relationships"));
        for (int i = 0; i < entries.size(); ++i) {
            xml.writeEmptyElement(QStringLiteral("Relationship"));
            xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(i + 1));
            xml.writeAttribute(QStringLiteral("Type"), entries[i].type);
            xml.writeAttribute(QStringLiteral("Target"), entries[i].target);
            // Without the mode a reader would look for the address as a part inside the package.
            if (entries[i].bExternal)
                xml.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
        }
        xml.writeEndElement();
    });
}

// Which slides have notes pages: the notes master and its theme come with the first.
QVector<bool> notesPages(const QVector<KPptxPictureSlide> &slides)
{
    // Holds one entry per slide, in slide order, so an index means the same slide here, in the
    // slides and in the picture kinds.
    QVector<bool> pages;
    for (const KPptxPictureSlide &slide : slides)
        pages.append(!slide.strNotes.isEmpty());
    return pages;
}

// Declares the type of every part in the package: by extension for relationships and pictures, by
// name for the rest. A part added elsewhere needs its entry here as well, or readers will take it
// for plain XML.
QByteArray contentTypes(int slideCount, const QVector<const KPictureKind *> &pictureKinds, const QVector<bool> &notes)
{
    return variablePart([&](QXmlStreamWriter &xml) {
        xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
        xml.writeStartElement(QStringLiteral("Types"));
        const auto defaultType = [&xml](const QString &extension, const QString &type) {
            xml.writeEmptyElement(QStringLiteral("Default"));
            xml.writeAttribute(QStringLiteral("Extension"), extension);
            xml.writeAttribute(QStringLiteral("ContentType"), type);
        };
        defaultType(QStringLiteral("rels"), QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        defaultType(QStringLiteral("xml"), QStringLiteral("application/xml"));
        // Goes through the known kinds and not through the slides, so ten PNG slides still give
        // one entry; an extension may be declared only once.
        for (const KPictureKind *kind : {&PngKind, &JpegKind}) {
            if (pictureKinds.contains(kind))
                defaultType(kind->extension, kind->contentType);
        }
        // The name is an ordinary identifier here; C++ gives the word a special meaning only in
        // member and class declarations.
        const auto override = [&xml](const QString &part, const QString &type) {
            xml.writeEmptyElement(QStringLiteral("Override"));
            xml.writeAttribute(QStringLiteral("PartName"), part);
            xml.writeAttribute(QStringLiteral("ContentType"), type);
        };
        override(QStringLiteral("/ppt/presentation.xml"), ContentTypePml + QStringLiteral("presentation.main+xml"));
        override(QStringLiteral("/ppt/presProps.xml"), ContentTypePml + QStringLiteral("presProps+xml"));
        override(QStringLiteral("/ppt/viewProps.xml"), ContentTypePml + QStringLiteral("viewProps+xml"));
        override(QStringLiteral("/ppt/tableStyles.xml"), ContentTypePml + QStringLiteral("tableStyles+xml"));
        override(QStringLiteral("/ppt/theme/theme1.xml"),
                 QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml"));
        override(QStringLiteral("/ppt/slideMasters/slideMaster1.xml"), ContentTypePml + QStringLiteral("slideMaster+xml"));
        override(QStringLiteral("/ppt/slideLayouts/slideLayout1.xml"), ContentTypePml + QStringLiteral("slideLayout+xml"));
        override(QStringLiteral("/docProps/core.xml"),
                 QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml"));
        override(QStringLiteral("/docProps/app.xml"),
                 QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml"));
        for (int i = 1; i <= slideCount; ++i)
            override(QStringLiteral("/ppt/slides/slide%1.xml").arg(i), ContentTypePml + QStringLiteral("slide+xml"));
        // Must agree with addPresentationParts(), which adds the notes master and the second theme
        // under the same condition.
        if (notes.contains(true)) {
            override(QStringLiteral("/ppt/notesMasters/notesMaster1.xml"), ContentTypePml + QStringLiteral("notesMaster+xml"));
            override(QStringLiteral("/ppt/theme/theme2.xml"),
                     QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml"));
        }
        // Notes pages carry the number of their slide, so the numbering may have gaps: notes on
        // slides 1 and 3 give notesSlide1 and notesSlide3.
        for (int i = 0; i < notes.size(); ++i) {
            if (notes[i])
                override(QStringLiteral("/ppt/notesSlides/notesSlide%1.xml").arg(i + 1),
                         ContentTypePml + QStringLiteral("notesSlide+xml"));
        }
        xml.writeEndElement();
    });
}

// Characters XML cannot carry at all; notes typed elsewhere may hold them.
QString xmlText(const QString &text)
{
    // Keeps tabs but drops line breaks along with the other control characters, so "a\nb" becomes
    // "ab". Callers for which the breaks matter split the text before they call this.
    QString clean;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t'))
            clean += c;
    }
    return clean;
}

QByteArray coreProperties(const KPptxProperties &properties)
{
    // The parts of this document lie in several namespaces, so each element is written with its
    // namespace and the writer picks the prefix declared for it.
    return variablePart([&properties](QXmlStreamWriter &xml) {
        const QString cp = QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
        const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
        const QString dcterms = QStringLiteral("http://purl.org/dc/terms/");
        const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
        xml.writeNamespace(cp, QStringLiteral("cp"));
        xml.writeNamespace(dc, QStringLiteral("dc"));
        // This prefix has to be exactly dcterms, because the type attribute below names it inside
        // its text, where the writer cannot adjust it.
        xml.writeNamespace(dcterms, QStringLiteral("dcterms"));
        xml.writeNamespace(QStringLiteral("http://purl.org/dc/dcmitype/"), QStringLiteral("dcmitype"));
        xml.writeNamespace(xsi, QStringLiteral("xsi"));
        xml.writeStartElement(cp, QStringLiteral("coreProperties"));
        const QPair<QPair<QString, const char *>, QString> fields[] = {
            {{dc, "title"}, properties.strTitle},       {{dc, "subject"}, properties.strSubject},
            {{dc, "creator"}, properties.strAuthor},    {{cp, "keywords"}, properties.strKeywords},
            {{cp, "category"}, properties.strCategory}, {{dc, "language"}, properties.strLanguage}};
        // An empty property is left out altogether instead of being written as an empty element.
        for (const auto &field : fields) {
            if (!field.second.isEmpty())
                xml.writeTextElement(field.first.first, QLatin1String(field.first.second), xmlText(field.second));
        }
        // Read once, so both dates are equal. A UTC time in ISO format ends in Z, which the
        // declared date type accepts.
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        for (const char *name : {"created", "modified"}) {
            xml.writeStartElement(dcterms, QLatin1String(name));
            xml.writeAttribute(xsi, QStringLiteral("type"), QStringLiteral("dcterms:W3CDTF"));
            xml.writeCharacters(now);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}

QByteArray appProperties(int slideCount)
{
    return variablePart([slideCount](QXmlStreamWriter &xml) {
        xml.writeDefaultNamespace(
            QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"));
        xml.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"),
                           QStringLiteral("vt"));
        xml.writeStartElement(QStringLiteral("Properties"));
        xml.writeTextElement(QStringLiteral("Application"), QStringLiteral("vantile"));
        xml.writeTextElement(QStringLiteral("Slides"), QString::number(slideCount));
        xml.writeEndElement();
    });
}

// The presentation's relationships: rId1 the master, rId2.. the slides, then the rest,
// the notes master last.
QByteArray presentationRelationships(int slideCount, bool hasNotes)
{
    // The order is a contract with presentation(), which refers to the master as rId1 and to slide
    // i as rId(i + 1), and with notesMasterRelationship().
    QVector<KRelationship> entries{
        {RelationshipType + QStringLiteral("slideMaster"), QStringLiteral("slideMasters/slideMaster1.xml")}};
    for (int i = 1; i <= slideCount; ++i)
        entries.append({RelationshipType + QStringLiteral("slide"), QStringLiteral("slides/slide%1.xml").arg(i)});
    // These four stand between the slides and the notes master. Adding or removing one changes the
    // 6 in notesMasterRelationship().
    entries.append({RelationshipType + QStringLiteral("presProps"), QStringLiteral("presProps.xml")});
    entries.append({RelationshipType + QStringLiteral("viewProps"), QStringLiteral("viewProps.xml")});
    entries.append({RelationshipType + QStringLiteral("theme"), QStringLiteral("theme/theme1.xml")});
    entries.append({RelationshipType + QStringLiteral("tableStyles"), QStringLiteral("tableStyles.xml")});
    if (hasNotes)
        entries.append({RelationshipType + QStringLiteral("notesMaster"), QStringLiteral("notesMasters/notesMaster1.xml")});
    return relationships(entries);
}

// The relationship id presentationRelationships() gives the notes master.
QString notesMasterRelationship(int slideCount)
{
    // One master, the slides and four further entries come before it: with 3 slides those take
    // rId1 to rId8, and the notes master is rId9, that is 3 + 6.
    return QStringLiteral("rId%1").arg(slideCount + 6);
}

// The sections in the extension every reader that knows them looks for.
void writeSections(QXmlStreamWriter &xml, int slideCount, const QVector<KPptxSection> &sections)
{
    // Both this namespace and the extension's uri below are how readers recognise the section
    // list, so neither may be changed.
    const QString p14 = QStringLiteral("http://schemas.microsoft.com/office/powerpoint/2010/main");
    xml.writeStartElement(NamespacePml, QStringLiteral("extLst"));
    xml.writeStartElement(NamespacePml, QStringLiteral("ext"));
    xml.writeAttribute(QStringLiteral("uri"), QStringLiteral("{521415D9-36F7-43E2-AB2F-B90AF26B5E84}"));
    xml.writeNamespace(p14, QStringLiteral("p14"));
    // Opens the third level: the extension list, the extension and this list are closed by the
    // three calls at the end.
    xml.writeStartElement(p14, QStringLiteral("sectionLst"));
    // Section ids only need to be unique in the deck; deriving them keeps exports repeatable.
    const QUuid idSpace(QStringLiteral("{6f0d4a6e-2b7c-4d3e-9a51-0c8e4f1b7a24}"));
    // Index of the first slide not yet given to a section. It runs on across all sections, since a
    // section stores how many slides it has and not where it begins.
    int next = 0;
    for (int i = 0; i < sections.size() && next <= slideCount; ++i) {
        xml.writeStartElement(p14, QStringLiteral("section"));
        xml.writeAttribute(QStringLiteral("name"), xmlText(sections[i].strName));
        // Derived from the section's position and not its name, so two sections of the same name
        // still get different ids, and renaming a section keeps its id.
        xml.writeAttribute(QStringLiteral("id"),
                           QUuid::createUuidV5(idSpace, QString::number(i)).toString().toUpper());
        xml.writeStartElement(p14, QStringLiteral("sldIdLst"));
        // Stops at the end of the deck even if the counts add up to more: with 3 slides and
        // sections of 2 and 5, the first lists ids 256 and 257 and the second only 258. A section
        // with no slide left keeps an empty list.
        for (int k = 0; k < sections[i].nSlides && next < slideCount; ++k, ++next) {
            xml.writeEmptyElement(p14, QStringLiteral("sldId"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(FirstSlideId + next));
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

QByteArray presentation(int slideCount, qint64 widthEmu, qint64 heightEmu, bool hasNotes,
                        const QVector<KPptxSection> &sections)
{
    // The sections are captured by reference to spare a copy; the rest is copied. Both are fine
    // because the body runs before variablePart() returns.
    return variablePart([=, &sections](QXmlStreamWriter &xml) {
        const QString &p = NamespacePml;
        const QString &r = NamespaceRelationships;
        xml.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main"), QStringLiteral("a"));
        xml.writeNamespace(r, QStringLiteral("r"));
        xml.writeNamespace(p, QStringLiteral("p"));
        xml.writeStartElement(p, QStringLiteral("presentation"));
        xml.writeAttribute(QStringLiteral("saveSubsetFonts"), QStringLiteral("1"));
        // The format prescribes the order of the children: masters, notes master, slides, slide
        // size, notes size, extensions. Readers may refuse the file if the blocks below are
        // swapped.
        xml.writeStartElement(p, QStringLiteral("sldMasterIdLst"));
        xml.writeEmptyElement(p, QStringLiteral("sldMasterId"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(MasterId));
        xml.writeAttribute(r, QStringLiteral("id"), QStringLiteral("rId1"));
        xml.writeEndElement();
        // The list must appear exactly when presentationRelationships() adds the notes master, or
        // the id would point at nothing. The same flag therefore goes to both.
        if (hasNotes) {
            xml.writeStartElement(p, QStringLiteral("notesMasterIdLst"));
            xml.writeEmptyElement(p, QStringLiteral("notesMasterId"));
            xml.writeAttribute(r, QStringLiteral("id"), notesMasterRelationship(slideCount));
            xml.writeEndElement();
        }
        // A deck without slides gets no list at all.
        if (slideCount > 0) {
            xml.writeStartElement(p, QStringLiteral("sldIdLst"));
            // Slide 1 gets id 256 and relationship rId2, because rId1 is the master. The order of
            // these entries is the order of the show.
            for (int i = 1; i <= slideCount; ++i) {
                xml.writeEmptyElement(p, QStringLiteral("sldId"));
                xml.writeAttribute(QStringLiteral("id"), QString::number(FirstSlideId + i - 1));
                xml.writeAttribute(r, QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
            }
            xml.writeEndElement();
        }
        const auto size = [&xml, &p](const QString &name, qint64 cx, qint64 cy) {
            xml.writeEmptyElement(p, name);
            xml.writeAttribute(QStringLiteral("cx"), QString::number(cx));
            xml.writeAttribute(QStringLiteral("cy"), QString::number(cy));
        };
        size(QStringLiteral("sldSz"), widthEmu, heightEmu);
        size(QStringLiteral("notesSz"), NotesWidthEmu, NotesHeightEmu);
        // Extensions come last among the children, so the sections are written after both sizes.
        if (!sections.isEmpty())
            writeSections(xml, slideCount, sections);
        xml.writeEndElement();
    });
}

// The transition element, with the exact duration for readers that know it and the
// nearest speed for the others. Every value in it is a number or from a fixed table.
QByteArray transitionElement(const KPptxTransition &transition)
{
    // Builds the element as text, since slidePart() inserts it into a template that is text too.
    // It is called once or twice: with the exact duration and without it.
    const auto element = [&transition](bool exactDuration) {
        QByteArray xml = "<p:transition";
        // A duration of zero or less writes no speed at all and leaves the choice to the reader.
        if (transition.nDurationMs > 0) {
            xml += " spd=\"" + KPptxTransitionEffects::nearestSpeed(transition.nDurationMs).toLatin1() + "\"";
            if (exactDuration)
                xml += " p14:dur=\"" + QByteArray::number(transition.nDurationMs) + "\"";
        }
        if (!transition.bAdvanceOnClick)
            xml += " advClick=\"0\"";
        if (transition.bAdvanceOnTime)
            xml += " advTm=\"" + QByteArray::number(transition.nAdvanceAfterMs) + "\"";
        // Filled by element() with the options that differ from their defaults, so an effect in
        // its default variant has no attributes here.
        QVector<QPair<QString, QString>> attributes;
        const QString effect = KPptxTransitionEffects::isEffect(transition.nEffect)
                                   ? KPptxTransitionEffects::element(transition.nEffect, &attributes)
                                   : QString();
        // Without an effect the element is still written, because it also carries the way the
        // slide advances.
        if (effect.isEmpty())
            return xml + "/>";
        xml += "><p:" + effect.toLatin1();
        for (const auto &attribute : attributes)
            xml += " " + attribute.first.toLatin1() + "=\"" + attribute.second.toLatin1() + "\"";
        return xml + "/></p:transition>";
    };
    // A duration that one of the speeds stands for needs no alternative: 750 ms is written as med
    // alone. 600 ms is nearest to fast, which stands for 500, so it takes the longer form below.
    if (transition.nDurationMs <= 0
        || KPptxTransitionEffects::speedDurationMs(KPptxTransitionEffects::nearestSpeed(transition.nDurationMs))
               == transition.nDurationMs)
        return element(false);
    // A reader that knows the p14 namespace takes the first branch, the others the second. The
    // prefix is declared on the first branch only, which is why the exact duration must not appear
    // in the second.
    return "<mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
           "<mc:Choice xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\" Requires=\"p14\">"
        + element(true) + "</mc:Choice><mc:Fallback>" + element(false) + "</mc:Fallback></mc:AlternateContent>";
}

// The words the format defines for jumps within a show. linkShape() finds one by the action's
// distance from FirstSlide, so this order must follow the order of those actions.
const char *const ShowJumps[] = {"firstslide", "lastslide", "nextslide", "previousslide", "endshow"};

// Text as an attribute value: line breaks kept, other control characters left out.
QByteArray attributeText(const QString &text)
{
    // Splitting comes first because xmlText() would drop the breaks. It also drops the carriage
    // return of a Windows line end, so "A\r\nB" becomes "A&#10;B".
    QStringList lines = text.split(QLatin1Char('\n'));
    // Escapes each line before the lines are joined; afterwards the ampersand of the line break
    // reference would be escaped too. A bare line break would not do, since XML parsers turn one
    // in an attribute into a space.
    for (QString &line : lines)
        line = xmlText(line).toHtmlEscaped();
    return lines.join(QLatin1String("&#10;")).toUtf8();
}

// An invisible rectangle: no fill, no line, no text.
QByteArray invisibleShape(const QByteArray &properties, qint64 x, qint64 y, qint64 width, qint64 height)
{
    // `properties` must be a complete p:cNvPr element with its text already escaped, as it is
    // inserted unchanged. Position and size are in EMU, like the slide size.
    return "<p:sp><p:nvSpPr>" + properties + "<p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\""
           + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) + "\"/><a:ext cx=\"" + QByteArray::number(width)
           + "\" cy=\"" + QByteArray::number(height)
           + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln>"
             "</p:spPr></p:sp>";
}

// An invisible rectangle with the link's action; `relationship` names its target, if it has one.
// Readers know it by its words.
QByteArray linkShape(const KPptxLink &link, int shapeId, const QString &relationship)
{
    // The link must have passed isWritable(): the last branch takes the action as an index into
    // ShowJumps and does not check its range.
    QByteArray action;
    if (link.action == KPptxLink::OpenAddress)
        action = "r:id=\"" + relationship.toLatin1() + "\"";
    else if (link.action == KPptxLink::JumpToSlide)
        action = "r:id=\"" + relationship.toLatin1() + "\" action=\"ppaction://hlinksldjump\"";
    else
        action = QByteArray("action=\"ppaction://hlinkshowjump?jump=") + ShowJumps[link.action - KPptxLink::FirstSlide]
                 + "\"";
    // The shape id also gives a link without words a name that no other shape on the slide gets
    // from this function.
    const QByteArray id = QByteArray::number(shapeId);
    const QByteArray name = link.strWords.isEmpty()
        ? "name=\"Link " + id + "\""
        : "name=\"" + attributeText(link.strWords) + "\" descr=\"" + attributeText(link.strWords) + "\"";
    // The action sits inside the shape's properties, not in a text, so the whole rectangle reacts.
    // A hover link differs only in the name of this element.
    return invisibleShape("<p:cNvPr id=\"" + id + "\" " + name + "><a:" + (link.bHover ? "hlinkHover " : "hlinkClick ")
                              + action + "/></p:cNvPr>",
                          link.nX, link.nY, link.nWidth, link.nHeight);
}

bool isWritable(const KPptxLink &link, int slideCount)
{
    // Rejects areas without a surface and values that are no action at all, which would otherwise
    // reach the table lookup in linkShape().
    if (link.nWidth <= 0 || link.nHeight <= 0 || !KPptxLink::isAction(link.action))
        return false;
    // An address that KPptxLink does not accept drops the link from the slide without an error.
    if (link.action == KPptxLink::OpenAddress)
        return KPptxLink::isSafeAddress(link.strAddress);
    // Slides count from 1. With 5 slides, a jump to 0 or 6 is left out, since its relationship
    // would name a part that is not in the package. The jumps within the show need no slide
    // number.
    return link.action != KPptxLink::JumpToSlide || (link.nSlide >= 1 && link.nSlide <= slideCount);
}

// A slide part from its template; a hidden one is left out of the show. Link areas get
// their relationships appended to `relationships`.
QByteArray slidePart(bool hasPicture, const KPptxPictureSlide &slide, int slideCount, const QSize &slideEmu,
                     QVector<KRelationship> *relationships)
{
    // If the template is missing, `xml` is empty, the replacements below find nothing, and
    // addXmlPart() reports the failure. A marker absent from the template would silently skip its
    // insertion, so templates and markers must be changed together.
    QByteArray xml = fixedPart(hasPicture ? "pictureslide.xml" : "slide.xml");
    // The space after the tag name keeps the replacement away from longer names that begin the
    // same way.
    if (slide.bHidden)
        xml.replace("<p:sld ", "<p:sld show=\"0\" ");
    // Collected apart and inserted in one go before the shape tree's end tag. Texts put in earlier
    // are escaped and hold no "<", so they cannot be mistaken for a marker.
    QByteArray shapes;
    // Raised before each use, so the first shape added here has id 2.
    int shapeId = 1;
    // The picture is the slide's background, which has no description: the slide's words
    // lie over it, first in reading order, on an area readers and search find.
    if (!slide.strTitle.isEmpty())
        xml.replace("<p:cSld>", "<p:cSld name=\"" + attributeText(slide.strTitle) + "\">");
    // Either text is enough to add the area. With text alone it is named "Slide text" and has no
    // title; with a title alone its description is empty.
    if (!slide.strTitle.isEmpty() || !slide.strText.isEmpty()) {
        const QByteArray name = slide.strTitle.isEmpty() ? QByteArray("Slide text") : attributeText(slide.strTitle);
        shapes += invisibleShape("<p:cNvPr id=\"" + QByteArray::number(++shapeId) + "\" name=\"" + name + "\" descr=\""
                                     + attributeText(slide.strText) + "\""
                                     + (slide.strTitle.isEmpty() ? QByteArray() : " title=\"" + name + "\"") + "/>",
                                 0, 0, slideEmu.width(), slideEmu.height());
    }
    // Links come after the words' area and therefore lie above it. Were the order reversed, that
    // area, which covers the whole slide, would lie over them.
    for (const KPptxLink &link : slide.links) {
        // A skipped link uses up neither a shape id nor a relationship, so the numbering of the
        // others has no gaps.
        if (!isWritable(link, slideCount))
            continue;
        QString relationship;
        if (link.action == KPptxLink::OpenAddress)
            relationships->append({RelationshipType + QStringLiteral("hyperlink"), link.strAddress, true});
        else if (link.action == KPptxLink::JumpToSlide)
            relationships->append({RelationshipType + QStringLiteral("slide"), QStringLiteral("slide%1.xml").arg(link.nSlide)});
        // The id is the list's length after the append. On a slide with picture and notes, layout,
        // picture and notes page hold rId1 to rId3, and the first such link gets rId4. Jumps
        // within the show add no entry and keep an empty id.
        if (link.action == KPptxLink::OpenAddress || link.action == KPptxLink::JumpToSlide)
            relationship = QStringLiteral("rId%1").arg(relationships->size());
        shapes += linkShape(link, ++shapeId, relationship);
    }
    if (!shapes.isEmpty())
        xml.replace("</p:spTree>", shapes + "</p:spTree>");
    // The format wants the transition straight after the colour map override, so it is inserted
    // behind that element's end tag.
    if (!slide.transition.isPlain())
        xml.replace("</p:clrMapOvr>", "</p:clrMapOvr>" + transitionElement(slide.transition));
    return xml;
}

// How the slide show runs; the template when it runs as usual.
QByteArray presentationProperties(const KPptxSlideShow &show)
{
    QByteArray xml = fixedPart("presprops.xml");
    if (show == KPptxSlideShow())
        return xml;
    // Left open at first: attributes have to be added before the branch on `kind` writes the
    // closing bracket.
    QByteArray settings = "<p:showPr";
    if (show.bLoop)
        settings += " loop=\"1\"";
    if (!show.bUseTimings)
        settings += " useTimings=\"0\"";
    // Exactly one kind is written, and before the slide range, as the format orders them. Whatever
    // is neither kiosk nor window becomes an ordinary presentation.
    if (show.kind == KPptxSlideShow::Kiosk)
        settings += "><p:kiosk/>";
    else if (show.kind == KPptxSlideShow::Window)
        settings += "><p:browse/>";
    else
        settings += "><p:present/>";
    // The show covers all slides; hidden ones are marked on the slides themselves.
    settings += "<p:sldAll/></p:showPr>";
    // The template's root is an empty element; the settings go inside it.
    if (!xml.endsWith("/>"))
        return QByteArray();
    // Cuts off the "/>" and reopens the root as a normal element. The end tag is spelled out here,
    // so the template's root has to be p:presentationPr.
    xml.chop(2);
    return xml + ">" + settings + "</p:presentationPr>";
}

// A notes page with the slide's picture above and the notes below, as its master lays out.
QByteArray notesSlide(const QString &notes)
{
    // The writer closes elements in the order they were opened, so the calls have to balance. The
    // group properties written first belong to the shape tree itself and take id 1; the
    // placeholders get 2 and 3.
    return variablePart([&notes](QXmlStreamWriter &xml) {
        const QString a = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
        const QString &p = NamespacePml;
        xml.writeNamespace(a, QStringLiteral("a"));
        xml.writeNamespace(NamespaceRelationships, QStringLiteral("r"));
        xml.writeNamespace(p, QStringLiteral("p"));
        xml.writeStartElement(p, QStringLiteral("notes"));
        xml.writeStartElement(p, QStringLiteral("cSld"));
        xml.writeStartElement(p, QStringLiteral("spTree"));
        xml.writeStartElement(p, QStringLiteral("nvGrpSpPr"));
        xml.writeEmptyElement(p, QStringLiteral("cNvPr"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("name"), QString());
        xml.writeEmptyElement(p, QStringLiteral("cNvGrpSpPr"));
        xml.writeEmptyElement(p, QStringLiteral("nvPr"));
        xml.writeEndElement();
        xml.writeEmptyElement(p, QStringLiteral("grpSpPr"));
        // Leaves its p:sp element open so that the caller can add a text body. Each call therefore
        // needs one more end call: at once for the picture, after the text for the notes.
        const auto placeholder = [&](int id, const QString &name, const QString &type, const QString &index) {
            xml.writeStartElement(p, QStringLiteral("sp"));
            xml.writeStartElement(p, QStringLiteral("nvSpPr"));
            xml.writeEmptyElement(p, QStringLiteral("cNvPr"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(id));
            xml.writeAttribute(QStringLiteral("name"), name);
            xml.writeStartElement(p, QStringLiteral("cNvSpPr"));
            xml.writeEmptyElement(a, QStringLiteral("spLocks"));
            xml.writeAttribute(QStringLiteral("noGrp"), QStringLiteral("1"));
            xml.writeEndElement();
            xml.writeStartElement(p, QStringLiteral("nvPr"));
            xml.writeEmptyElement(p, QStringLiteral("ph"));
            xml.writeAttribute(QStringLiteral("type"), type);
            xml.writeAttribute(QStringLiteral("idx"), index);
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEmptyElement(p, QStringLiteral("spPr"));
        };
        // Holds no picture data; it marks the place where the reader shows the slide this page
        // belongs to, found through the page's relationships.
        placeholder(2, QStringLiteral("Slide Image Placeholder 1"), QStringLiteral("sldImg"), QStringLiteral("2"));
        xml.writeEndElement();
        placeholder(3, QStringLiteral("Notes Placeholder 2"), QStringLiteral("body"), QStringLiteral("1"));
        xml.writeStartElement(p, QStringLiteral("txBody"));
        xml.writeEmptyElement(a, QStringLiteral("bodyPr"));
        xml.writeEmptyElement(a, QStringLiteral("lstStyle"));
        // The two-character Windows line end is tried first; otherwise it would count as two
        // breaks and leave an empty paragraph between the lines.
        static const QRegularExpression paragraphBreak(QStringLiteral("\r\n|\r|\n"));
        // "one\r\ntwo\vthree" gives two paragraphs, the second with a line break inside. An empty
        // line keeps its paragraph, just without text in it.
        for (const QString &paragraph : notes.split(paragraphBreak)) {
            xml.writeStartElement(a, QStringLiteral("p"));
            // A vertical tab is a line break within a paragraph. It has to be split off here,
            // since xmlText() would remove it and join the two lines.
            const QStringList lines = paragraph.split(QLatin1Char('\v'));
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    xml.writeEmptyElement(a, QStringLiteral("br"));
                // An empty line needs no text run: the break before it has already been written.
                if (lines[i].isEmpty())
                    continue;
                xml.writeStartElement(a, QStringLiteral("r"));
                xml.writeTextElement(a, QStringLiteral("t"), xmlText(lines[i]));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement(); // txBody
        xml.writeEndElement(); // sp
        xml.writeEndElement(); // spTree
        xml.writeEndElement(); // cSld
        xml.writeStartElement(p, QStringLiteral("clrMapOvr"));
        xml.writeEmptyElement(a, QStringLiteral("masterClrMapping"));
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

// Adds a part from a libzip source, compressed with `method`; the archive takes the source.
bool addPart(KZipArchive &archive, const QByteArray &name, zip_source_t *source, zip_int32_t method,
             QString *reason)
{
    // The name is flagged as UTF-8, so libzip does not have to guess its encoding.
    const zip_int64_t index = zip_file_add(archive.handle(), name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Ownership passes to the archive only if the call succeeds, so a failed one leaves the
        // source to be freed here. After that point, freeing it would release it twice.
        zip_source_free(source);
        *reason = archive.lastError();
        return false;
    }
    // Level 9 is the strongest deflate. A stored part has nothing to tune and gets 0, the default.
    if (zip_set_file_compression(archive.handle(), zip_uint64_t(index), method, method == ZIP_CM_STORE ? 0 : 9) != 0) {
        *reason = archive.lastError();
        return false;
    }
    return true;
}

// Adds a deflated XML part; libzip owns (and frees) the copy of the bytes.
bool addXmlPart(KZipArchive &archive, const QByteArray &name, const QByteArray &xml, QString *reason)
{
    // An empty part is never valid XML, so emptiness serves as the sign of a missing or unusable
    // template. Without this test the package would be saved with a hole in it.
    if (xml.isEmpty()) {
        *reason = QStringLiteral("the program lacks its template of %1").arg(QString::fromUtf8(name));
        return false;
    }
    // A null source ends the call here and never reaches addPart(), which would pass it on to
    // libzip.
    zip_source_t *source = archive.bufferSource(xml, reason);
    return source && addPart(archive, name, source, ZIP_CM_DEFLATE, reason);
}

// Adds a picture stored as it is (it is compressed already); libzip copies it from the
// file while the archive is written.
bool addPicturePart(KZipArchive &archive, const QByteArray &name, const QString &path, QString *reason)
{
    // A length of -1 copies up to the end of the file.
    zip_source_t *source = zip_source_file(archive.handle(), QFile::encodeName(path).constData(), 0, -1);
    if (!source) {
        *reason = QStringLiteral("the picture %1 cannot be read (%2)").arg(displayPath(path), archive.lastError());
        return false;
    }
    return addPart(archive, name, source, ZIP_CM_STORE, reason);
}

// Goes from the most specific complaint to the most general, so that the message fits what the
// user typed. It looks at kinds and existence only; missing permissions show up when the private
// folder is created.
bool checkTarget(const QString &targetPath, QString *reason)
{
    if (targetPath.isEmpty()) {
        *reason = QStringLiteral("no file name given");
        return false;
    }
    const QFileInfo target(targetPath);
    if (target.isDir()) {
        *reason = QStringLiteral("it is a folder");
        return false;
    }
    // A name without a folder is resolved against the current directory.
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) {
        *reason = QStringLiteral("the folder %1 does not exist").arg(displayPath(folder.filePath()));
        return false;
    }
    if (!folder.isDir()) {
        *reason = QStringLiteral("%1 is not a folder").arg(displayPath(folder.filePath()));
        return false;
    }
    return true;
}

// Plain function in the form libzip expects of a callback; the state pointer leads back to the
// caller's function object. A result other than zero makes libzip stop writing.
int cancelWhenAsked(zip_t *, void *isCancelled)
{
    return (*static_cast<const std::function<bool()> *>(isCancelled))() ? 1 : 0;
}

// Refuses a slide size no reader takes and a target that cannot be written, before
// anything is written.
bool checkRequest(const QString &targetPath, qint64 widthEmu, qint64 heightEmu, bool *targetExists, QString *reason)
{
    // Each side is checked by itself, in EMU, and the message repeats both sides with the limits.
    if (!KPptxWriter::isSlideSide(widthEmu) || !KPptxWriter::isSlideSide(heightEmu)) {
        *reason = QStringLiteral("the slide size %1 x %2 EMU is outside %3 to %4 EMU per side")
                      .arg(widthEmu)
                      .arg(heightEmu)
                      .arg(KPptxWriter::MinSlideSideEmu)
                      .arg(KPptxWriter::MaxSlideSideEmu);
        return false;
    }
    if (!checkTarget(targetPath, reason))
        return false;
    // Unlike stat(), lstat() does not follow links, so a symbolic link whose target is gone also
    // counts as an existing name.
    struct stat existing;
    // Refusing here saves the work of writing a large deck in vain. It does not replace the check
    // in finishPackage(), since the name may be taken while the package is written. `targetExists`
    // is only ever set to true here; the caller starts it at false.
    if (::lstat(encodeFileName(targetPath).constData(), &existing) == 0) {
        *targetExists = true;
        *reason = QStringLiteral("a file of that name exists already");
        return false;
    }
    return true;
}

// The kind of each slide's picture, null for a slide without one.
bool detectPictures(const QVector<KPptxPictureSlide> &slides, QVector<const KPictureKind *> *kinds, QString *reason)
{
    // Also sizes the list to the number of slides, so a slide without a picture keeps its null and
    // the indexes stay aligned.
    kinds->fill(nullptr, slides.size());
    for (int i = 0; i < slides.size(); ++i) {
        // Stops at the first picture that cannot be used: one bad file fails the whole save before
        // anything is created.
        if (!slides[i].strPictureFile.isEmpty() && !detectPicture(slides[i].strPictureFile, &(*kinds)[i], reason))
            return false;
    }
    return true;
}

// Every part but the slides' own: the package's, the presentation's and the master's.
bool addPresentationParts(KZipArchive &archive, qint64 widthEmu, qint64 heightEmu,
                          const QVector<const KPictureKind *> &pictureKinds, const QVector<bool> &notes,
                          const KPptxPresentationState &state, QString *reason)
{
    // There is one picture kind entry per slide, null or not, so the list's length is the number
    // of slides.
    const int slideCount = pictureKinds.size();
    const bool hasNotes = notes.contains(true);
    // [Content_Types].xml first: some readers stream the package.
    bool ok = addXmlPart(archive, "[Content_Types].xml", contentTypes(slideCount, pictureKinds, notes), reason)
        && addXmlPart(archive, "_rels/.rels", fixedPart("package.rels.xml"), reason)
        && addXmlPart(archive, "docProps/core.xml", coreProperties(state.properties), reason)
        && addXmlPart(archive, "docProps/app.xml", appProperties(slideCount), reason)
        && addXmlPart(archive, "ppt/presentation.xml", presentation(slideCount, widthEmu, heightEmu, hasNotes, state.sections),
                      reason)
        && addXmlPart(archive, "ppt/_rels/presentation.xml.rels", presentationRelationships(slideCount, hasNotes), reason)
        && addXmlPart(archive, "ppt/presProps.xml", presentationProperties(state.slideShow), reason)
        && addXmlPart(archive, "ppt/viewProps.xml", fixedPart("viewprops.xml"), reason)
        && addXmlPart(archive, "ppt/tableStyles.xml", fixedPart("tablestyles.xml"), reason)
        && addXmlPart(archive, "ppt/theme/theme1.xml", fixedPart("theme.xml"), reason)
        && addXmlPart(archive, "ppt/slideMasters/slideMaster1.xml", fixedPart("slidemaster.xml"), reason)
        && addXmlPart(archive, "ppt/slideMasters/_rels/slideMaster1.xml.rels", fixedPart("slidemaster.rels.xml"),
                      reason)
        && addXmlPart(archive, "ppt/slideLayouts/slideLayout1.xml", fixedPart("slidelayout.xml"), reason)
        && addXmlPart(archive, "ppt/slideLayouts/_rels/slideLayout1.xml.rels", fixedPart("slidelayout.rels.xml"),
                      reason);
    // Conformant readers reject a notes page without a notes master, and a master without a theme.
    if (ok && hasNotes) {
        // Runs only if the chain above succeeded, so `reason` still belongs to the first failure.
        // The notes master gets its own copy of the theme under a second name instead of sharing
        // the slide master's.
        ok = addXmlPart(archive, "ppt/notesMasters/notesMaster1.xml", fixedPart("notesmaster.xml"), reason)
            && addXmlPart(archive, "ppt/notesMasters/_rels/notesMaster1.xml.rels", fixedPart("notesmaster.rels.xml"),
                          reason)
            && addXmlPart(archive, "ppt/theme/theme2.xml", fixedPart("theme.xml"), reason);
    }
    return ok;
}

// Slide i (0-based) of slideCount: its picture, its notes page when it has notes, the
// slide itself and its relationships.
bool addSlideParts(KZipArchive &archive, int i, int slideCount, const QSize &slideEmu, const KPptxPictureSlide &slide,
                   const KPictureKind *pictureKind, bool hasNotes, QString *reason)
{
    // Files are numbered from 1, and picture, notes page and slide share the slide's number, which
    // is how the parts find each other.
    const QByteArray number = QByteArray::number(i + 1);
    // The order fixes the ids: the layout is rId1 and the picture, added next, is rId2. The slide
    // templates are fixed text that can only name fixed ids, so entries that may be absent have to
    // come after these.
    QVector<KRelationship> slideRelationships{
        {RelationshipType + QStringLiteral("slideLayout"), QStringLiteral("../slideLayouts/slideLayout1.xml")}};
    bool ok = true;
    if (pictureKind) {
        const QString picture = QStringLiteral("image%1.%2").arg(i + 1).arg(pictureKind->extension);
        slideRelationships.append({RelationshipType + QStringLiteral("image"), QStringLiteral("../media/") + picture});
        ok = addPicturePart(archive, "ppt/media/" + picture.toUtf8(), slide.strPictureFile, reason);
    }
    if (ok && hasNotes) {
        slideRelationships.append({RelationshipType + QStringLiteral("notesSlide"),
                                   QStringLiteral("../notesSlides/notesSlide%1.xml").arg(i + 1)});
        // The page refers to its master and back to its slide, while the slide refers to the page:
        // the pair is linked in both directions.
        ok = addXmlPart(archive, "ppt/notesSlides/notesSlide" + number + ".xml", notesSlide(slide.strNotes), reason)
            && addXmlPart(archive, "ppt/notesSlides/_rels/notesSlide" + number + ".xml.rels",
                          relationships({{RelationshipType + QStringLiteral("notesMaster"),
                                          QStringLiteral("../notesMasters/notesMaster1.xml")},
                                         {RelationshipType + QStringLiteral("slide"),
                                          QStringLiteral("../slides/slide%1.xml").arg(i + 1)}}),
                          reason);
    }
    // Has to run before the relationships are written out, because it appends those of the links
    // to the list. It also has to follow the picture and notes entries, as the ids of the links
    // depend on how many came before.
    const QByteArray slidePartText = slidePart(pictureKind, slide, slideCount, slideEmu, &slideRelationships);
    return ok && addXmlPart(archive, "ppt/slides/slide" + number + ".xml", slidePartText, reason)
           && addXmlPart(archive, "ppt/slides/_rels/slide" + number + ".xml.rels", relationships(slideRelationships),
                         reason);
}

// Writes the archive out and gives it the target's name, unless that was taken meanwhile.
bool finishPackage(KZipArchive &archive, const QString &package, const QString &targetPath,
                   const std::function<bool()> &isCancelled, bool *targetExists, QString *reason)
{
    // Until now the parts were only registered: closing is what reads the pictures, compresses and
    // writes the file. It is therefore the slow step, and the one in which a picture deleted since
    // the check causes a failure.
    if (!archive.close(reason)) {
        *reason = isCancelled && isCancelled() ? QStringLiteral("cancelled")
                                               : QStringLiteral("writing the package failed (%1)").arg(*reason);
        return false;
    }
    QString renameReason;
    // Must follow the close, since the file is not complete before it. `targetExists` tells
    // whether a name taken in the meantime or something else was the cause.
    if (!renameWithoutReplacing(package, targetPath, targetExists, &renameReason)) {
        QFile::remove(package);
        *reason = *targetExists ? QStringLiteral("a file of that name appeared while it was written")
                                : QStringLiteral("the finished package cannot take its name (%1)").arg(renameReason);
        return false;
    }
    return true;
}

bool writePackage(const QString &targetPath, qint64 widthEmu, qint64 heightEmu,
                  const QVector<KPptxPictureSlide> &slides, const KPptxPresentationState &state,
                  const std::function<bool()> &isCancelled,
                  bool *targetExists, QString *reason)
{
    // Both checks run before anything is created, so a refused request leaves no trace on disk.
    QVector<const KPictureKind *> pictureKinds;
    if (!checkRequest(targetPath, widthEmu, heightEmu, targetExists, reason)
        || !detectPictures(slides, &pictureKinds, reason))
        return false;
    const QVector<bool> notes = notesPages(slides);

    // The package is written in a private folder beside the target and takes the
    // target's name only when complete, and only if nobody has taken it meanwhile.
    // zip_close() itself writes through a temporary of its own beside the package.
    const QString folder = QFileInfo(targetPath).absolutePath();
    // Done before this save creates its own folder, which carries the same prefix.
    KLeftovers::removeOrphans(folder, PackagePrefix);
    const KPrivateFolder privateFolder(folder, PackagePrefix);
    if (!privateFolder.isValid()) {
        *reason = QStringLiteral("cannot create a file in the folder (%1)").arg(privateFolder.errorString());
        return false;
    }
    const QString package = privateFolder.filePath(QStringLiteral("deck.pptx"));
    // Declared after the private folder, so it is destroyed first on each of the early returns
    // below.
    KZipArchive archive;
    // The flags create the archive and refuse one that is already there, so parts are never added
    // to an old package.
    if (!archive.open(package, ZIP_CREATE | ZIP_EXCL, reason))
        return false;
    // Skipped for an empty function, which would throw when called. libzip keeps only the pointer,
    // so the function has to outlive the close; it belongs to the caller of write() and does. The
    // cast merely fits the C signature, as the callback turns it back to const.
    if (isCancelled)
        zip_register_cancel_callback_with_state(archive.handle(), cancelWhenAsked, nullptr,
                                                const_cast<std::function<bool()> *>(&isCancelled));
    // The package-wide parts go in first, because the content types must lead the archive.
    bool ok = addPresentationParts(archive, widthEmu, heightEmu, pictureKinds, notes, state, reason);
    // The loop ends at the first failure, and the package is then never given the target's name.
    // The sides were checked by checkRequest() before they are narrowed to int here.
    for (int i = 0; ok && i < slides.size(); ++i)
        ok = addSlideParts(archive, i, slides.size(), QSize(int(widthEmu), int(heightEmu)), slides[i], pictureKinds[i],
                           notes[i], reason);
    return ok && finishPackage(archive, package, targetPath, isCancelled, targetExists, reason);
}

} // namespace

// Saves without properties, sections or show settings: a default state makes the presentation
// properties the plain template and leaves out the section list.
bool KPptxWriter::write(const QString &targetPath, qint64 slideWidthEmu, qint64 slideHeightEmu,
                        const QVector<KPptxPictureSlide> &slides, QString *errorMessage, bool *targetExists,
                        const std::function<bool()> &isCancelled)
{
    return write(targetPath, slideWidthEmu, slideHeightEmu, slides, KPptxPresentationState(), errorMessage,
                 targetExists, isCancelled);
}

bool KPptxWriter::write(const QString &targetPath, qint64 slideWidthEmu, qint64 slideHeightEmu,
                        const QVector<KPptxPictureSlide> &slides, const KPptxPresentationState &presentation,
                        QString *errorMessage, bool *targetExists, const std::function<bool()> &isCancelled)
{
    QString reason;
    // A local value, so that the inner functions can always write to it even if the caller passed
    // no pointer.
    bool exists = false;
    const bool written = writePackage(targetPath, slideWidthEmu, slideHeightEmu, slides, presentation, isCancelled,
                                      &exists, &reason);
    // Set on success as well, where it is false, so the caller need not initialise it.
    if (targetExists)
        *targetExists = exists;
    if (written)
        return true;
    // Completes the sentence, which is why the reasons are clauses without a capital or a full
    // stop: "it is a folder" becomes "Cannot save deck.pptx: it is a folder."
    if (errorMessage)
        *errorMessage = QStringLiteral("Cannot save %1: %2.").arg(displayPath(targetPath), reason);
    return false;
}
