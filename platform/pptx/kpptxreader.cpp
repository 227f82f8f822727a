// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpptxreader.h"

#include "kpptxwriter.h"
#include "kdeckreadlimit_p.h"
#include "knotestext_p.h"
#include "koutsidereferences_p.h"
#include "kpresentationstatereader_p.h"
#include "kregularfile.h"
#include "kslidescanner_p.h"
#include "kthemefonts_p.h"
#include "kziparchive_p.h"

#include <khostsettings.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QUrl>
#include <QtEndian>
#include <QXmlStreamReader>

#include <cstring>
#include <unistd.h>

namespace {

// Far above any real part that is read here; a bound so that a hostile package
// cannot make us inflate gigabytes.
constexpr qint64 MaxPartBytes = 64 * 1024 * 1024;
constexpr qint64 DefaultSlideLimit = 10000;
// Enough of a picture to tell whether it is one that may name the outside.
constexpr int SniffedPictureBytes = 64;
// Where an EPS header tells whether it carries a preview.
constexpr int EpsHeaderBytes = 8192;

// The Transitional namespace comes first, then the Strict one. isOneOf() takes arrays of exactly
// two, so a third entry would need a change there.
const QString PresentationNamespaces[] = {
    QStringLiteral("http://schemas.openxmlformats.org/presentationml/2006/main"),
    QStringLiteral("http://purl.oclc.org/ooxml/presentationml/main")};
const QString RelationshipNamespaces[] = {
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"),
    QStringLiteral("http://purl.oclc.org/ooxml/officeDocument/relationships")};

// What the main part may be: a presentation, a slide show or a template, each with or without
// macros. findPresentationPart() refuses any other type.
const QString PresentationContentTypes[] = {
    QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml"),
    QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml"),
    QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.template.main+xml"),
    QStringLiteral("application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml"),
    QStringLiteral("application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml"),
    QStringLiteral("application/vnd.ms-powerpoint.template.macroEnabled.main+xml")};

bool isOneOf(const QStringRef &value, const QString (&candidates)[2])
{
    return value == candidates[0] || value == candidates[1];
}

// Relationship types: Transitional and Strict differ only in the prefix.
bool isRelationshipType(const QString &type, const QString &name)
{
    for (const QString &prefix : RelationshipNamespaces) {
        // The length has to fit exactly, so that asking for "slide" does not also accept a type
        // that goes on, such as "slideLayout".
        if (type.size() == prefix.size() + 1 + name.size() && type.startsWith(prefix)
            && type.at(prefix.size()) == QLatin1Char('/') && type.endsWith(name)) {
            return true;
        }
    }
    return false;
}

// One entry of a .rels part. partName has two meanings, so bExternal must be looked at before it
// is used as the name of an entry in the package.
struct KRelationship
{
    QString type;
    QString partName; // resolved against the source part, without the leading '/'
    bool bExternal = false; // then partName is the outside address as written
};

QString xmlError(const QXmlStreamReader &xml, const QString &partName)
{
    return QStringLiteral("the part %1 is damaged (line %2: %3)")
        .arg(partName).arg(xml.lineNumber()).arg(xml.errorString());
}

// Positions xml on the root element, as readNextStartElement() does, but refuses a
// document type: a deck never declares one, and its entities could expand without end
// or name files.
bool readRoot(QXmlStreamReader &xml)
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isDTD()) {
            // Raised as an error of the reader, and not just reported by the return value, so that
            // the callers' hasError() checks turn it into their reason.
            xml.raiseError(QStringLiteral("it declares a document type (DOCTYPE), which no deck has"));
            return false;
        }
        if (xml.isStartElement())
            return true;
    }
    return false;
}

// The name of the part a relationship target names, relative to the package root.
QString resolveTarget(const QString &sourceFolder, const QString &target)
{
    // From the folder "ppt/slides" the target "../media/image1.png" becomes
    // "/ppt/slides/../media/image1.png", which cleanPath() shortens to "/ppt/media/image1.png";
    // without the first slash it is the entry's name. A target that starts with '/' ignores the
    // folder.
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    const QString absolute = decoded.startsWith(QLatin1Char('/'))
        ? decoded
        : QLatin1Char('/') + sourceFolder + QLatin1Char('/') + decoded;
    return QDir::cleanPath(absolute).mid(1);
}

QString folderOf(const QString &partName)
{
    const int slash = partName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : partName.left(slash);
}

// The relationships of one part (an empty name means the package itself), by id.
bool readRelationships(KZipArchive &archive, const QString &sourcePart,
                       QHash<QString, KRelationship> *relationships, QString *reason)
{
    // The relationships of "ppt/slides/slide1.xml" are in "ppt/slides/_rels/slide1.xml.rels", and
    // those of the package, with its empty name, in "_rels/.rels".
    const QString folder = folderOf(sourcePart);
    const QString relsName = (folder.isEmpty() ? QString() : folder + QLatin1Char('/'))
        + QStringLiteral("_rels/") + sourcePart.mid(folder.isEmpty() ? 0 : folder.size() + 1)
        + QStringLiteral(".rels");
    QByteArray data;
    if (!archive.readEntry(relsName, MaxPartBytes, &data, reason))
        return false;
    QXmlStreamReader xml(data);
    if (readRoot(xml)) {
        while (xml.readNextStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QLatin1String("Relationship")) {
                // A target with a scheme leads out whatever TargetMode says, as the converter sees it.
                const bool external = KOutsideReferences::leavesThePackage(attributes.value(QLatin1String("Target")),
                                                                           attributes.value(QLatin1String("TargetMode")));
                const QString target = attributes.value(QLatin1String("Target")).toString();
                // If an id occurs twice, the later relationship replaces the earlier one.
                relationships->insert(attributes.value(QLatin1String("Id")).toString(),
                                      {attributes.value(QLatin1String("Type")).toString(),
                                       external ? target : resolveTarget(folder, target), external});
            }
            // Moves past the element's end tag, so that the loop sees only direct children of the
            // root.
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        *reason = xmlError(xml, relsName);
        return false;
    }
    return true;
}

// The content type of a part: its Override, else the Default for its extension.
bool readContentType(KZipArchive &archive, const QString &partName, QString *contentType,
                     QString *reason)
{
    const QString typesName = QStringLiteral("[Content_Types].xml");
    QByteArray data;
    if (!archive.readEntry(typesName, MaxPartBytes, &data, reason))
        return false;
    const QString slashedName = QLatin1Char('/') + partName;
    // For a name without a dot lastIndexOf() gives -1, so the whole name is taken as the
    // extension.
    const QString extension = partName.mid(partName.lastIndexOf(QLatin1Char('.')) + 1);
    QString byDefault;
    QXmlStreamReader xml(data);
    if (readRoot(xml)) {
        while (xml.readNextStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            // An Override settles the matter at once. A Default is only remembered, because an
            // Override for the part may still follow.
            if (xml.name() == QLatin1String("Override")
                && attributes.value(QLatin1String("PartName")).compare(slashedName, Qt::CaseInsensitive) == 0) {
                *contentType = attributes.value(QLatin1String("ContentType")).toString();
                return true;
            }
            if (xml.name() == QLatin1String("Default")
                && attributes.value(QLatin1String("Extension")).compare(extension, Qt::CaseInsensitive) == 0) {
                byDefault = attributes.value(QLatin1String("ContentType")).toString();
            }
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        *reason = xmlError(xml, typesName);
        return false;
    }
    *contentType = byDefault;
    return true;
}

// Follows the package's own relationships to the main part instead of assuming a fixed name, then
// checks the type declared for it.
bool findPresentationPart(KZipArchive &archive, QString *partName, QString *reason)
{
    QHash<QString, KRelationship> packageRelationships;
    if (!readRelationships(archive, QString(), &packageRelationships, reason))
        return false;
    for (const KRelationship &relationship : qAsConst(packageRelationships)) {
        if (!relationship.bExternal && isRelationshipType(relationship.type, QStringLiteral("officeDocument"))) {
            *partName = relationship.partName;
            break;
        }
    }
    if (partName->isEmpty()) {
        *reason = QStringLiteral("it has no presentation part");
        return false;
    }
    QString contentType;
    if (!readContentType(archive, *partName, &contentType, reason))
        return false;
    // Word and Excel files also reach their main part through an "officeDocument" relationship, so
    // only the content type shows that this is a presentation.
    if (std::find(std::begin(PresentationContentTypes), std::end(PresentationContentTypes), contentType)
        == std::end(PresentationContentTypes)) {
        *reason = QStringLiteral("it is not a presentation (its main part %1 is of type \"%2\")")
                      .arg(*partName, contentType);
        return false;
    }
    return true;
}

// A slide's list entry has two attributes called "id", its own number and the relationship; the
// namespace tells them apart. The result points into `attributes` and must be copied while these
// still exist.
QStringRef relationshipId(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == QLatin1String("id") && isOneOf(attribute.namespaceUri(), RelationshipNamespaces))
            return attribute.value();
    }
    return QStringRef();
}

// Reads a PresentationML part into `data` and positions `xml` on its root element, which
// must be `element`; `what` names the part in the reason otherwise.
bool openPart(KZipArchive &archive, const QString &partName, const char *element, const char *what,
              QByteArray *data, QXmlStreamReader *xml, QString *reason)
{
    if (!archive.readEntry(partName, MaxPartBytes, data, reason))
        return false;
    // `data` is left filled for the caller: readDeck() needs the bytes of the presentation part a
    // second time, for its sections.
    xml->addData(*data);
    // The namespace is checked along with the name, as another vocabulary may have a root element
    // of the same name.
    if (!readRoot(*xml) || xml->name() != QLatin1String(element)
        || !isOneOf(xml->namespaceUri(), PresentationNamespaces)) {
        *reason = xml->hasError() ? xmlError(*xml, partName)
                                  : QStringLiteral("the part %1 is not %2").arg(partName, QLatin1String(what));
        return false;
    }
    return true;
}

// The slide size and the relationship ids of the slides, in presentation order.
bool readPresentation(KZipArchive &archive, const QString &partName, KPptxDeck *deck,
                      QStringList *slideIds, QStringList *slideNumbers, QByteArray *data, QString *reason)
{
    QXmlStreamReader xml;
    if (!openPart(archive, partName, "presentation", "a presentation", data, &xml, reason))
        return false;
    bool hasSize = false;
    while (xml.readNextStartElement()) {
        const bool isPresentationElement = isOneOf(xml.namespaceUri(), PresentationNamespaces);
        if (isPresentationElement && xml.name() == QLatin1String("sldIdLst")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("sldId")) {
                    // Both lists grow together, so index i stands for slide i + 1 in each. The
                    // first leads to the slide's part, the second is what the sections are matched
                    // against.
                    slideIds->append(relationshipId(xml.attributes()).toString());
                    slideNumbers->append(xml.attributes().value(QLatin1String("id")).toString());
                }
                xml.skipCurrentElement();
            }
            // The inner loop has already consumed the end tag of the list. Falling through to
            // skipCurrentElement() would skip the rest of the presentation, including a slide size
            // that comes after it.
            continue;
        }
        if (isPresentationElement && xml.name() == QLatin1String("sldSz")) {
            bool widthOk = false;
            bool heightOk = false;
            deck->slideWidthEmu = xml.attributes().value(QLatin1String("cx")).toLongLong(&widthOk);
            deck->slideHeightEmu = xml.attributes().value(QLatin1String("cy")).toLongLong(&heightOk);
            hasSize = widthOk && heightOk;
            if (!hasSize) {
                *reason = QStringLiteral("the slide size in %1 is not valid").arg(partName);
                return false;
            }
            // The same limits as the writer has, so a deck whose size could not be written again
            // is refused on reading.
            if (!KPptxWriter::isSlideSide(deck->slideWidthEmu) || !KPptxWriter::isSlideSide(deck->slideHeightEmu)) {
                *reason = QStringLiteral("its slide size %1 x %2 EMU is outside %3 to %4 EMU per side")
                              .arg(deck->slideWidthEmu).arg(deck->slideHeightEmu)
                              .arg(KPptxWriter::MinSlideSideEmu).arg(KPptxWriter::MaxSlideSideEmu);
                return false;
            }
        }
        xml.skipCurrentElement();
    }
    if (xml.hasError()) {
        *reason = xmlError(xml, partName);
        return false;
    }
    // Reached when there was no size element at all; one with unreadable numbers has returned
    // above with a reason of its own.
    if (!hasSize) {
        *reason = QStringLiteral("the presentation has no slide size");
        return false;
    }
    return true;
}

// The part of the first relationship of a type inside the package; empty if there is none.
QString partOfType(const QHash<QString, KRelationship> &relationships, const QString &type)
{
    for (const KRelationship &relationship : relationships) {
        if (!relationship.bExternal && isRelationshipType(relationship.type, type))
            return relationship.partName;
    }
    return QString();
}

// Whether the part is a picture that names a file or an address itself (an SVG), which
// the converter is given without it.
bool namesTheOutside(KZipArchive &archive, const QString &partName)
{
    // A few bytes are enough to rule out ordinary raster pictures, which are then never inflated
    // as a whole.
    if (!KOutsideReferences::mayReferToTheOutside(archive.entryStart(partName, SniffedPictureBytes)))
        return false;
    QByteArray picture;
    QString ignored;
    bool changed = false;
    // The cleaned picture is thrown away, since only `changed` matters here. A picture that cannot
    // be read counts as naming nothing.
    if (archive.readEntry(partName, MaxPartBytes, &picture, &ignored))
        KOutsideReferences::withoutReferences(picture, &changed);
    return changed;
}

// True as soon as one picture is found that is either linked from outside the package or is an
// embedded one that itself names something outside. Used alike for slides, layouts and masters.
bool linksPicture(KZipArchive &archive, const QHash<QString, KRelationship> &relationships)
{
    for (const KRelationship &relationship : relationships) {
        if (isRelationshipType(relationship.type, QStringLiteral("image"))
            && (relationship.bExternal || namesTheOutside(archive, relationship.partName)))
            return true;
    }
    return false;
}

// A picture in PostScript without a preview: the converter draws only a preview of one,
// and has no PostScript interpreter to make one. A preview is a TIFF or WMF picture in the
// binary form's header, or lines of the header between %%BeginPreview and %%EndPreview.
bool isEpsWithoutPreview(const QByteArray &start)
{
    if (start.startsWith("%!PS"))
        return !start.contains("\n%%BeginPreview") && !start.contains("\r%%BeginPreview");
    if (!start.startsWith("\xC5\xD0\xD3\xC6") || start.size() < 28)
        return false;
    const auto length = [&start](int at) { return qFromLittleEndian<quint32>(start.constData() + at); };
    return length(16) == 0 && length(24) == 0;
}

bool showsEpsPicture(KZipArchive &archive, const QHash<QString, KRelationship> &relationships)
{
    for (const KRelationship &relationship : relationships) {
        if (isRelationshipType(relationship.type, QStringLiteral("image")) && !relationship.bExternal
            && isEpsWithoutPreview(archive.entryStart(relationship.partName, EpsHeaderBytes)))
            return true;
    }
    return false;
}

// What a slide takes from its layout and master: the theme's families, and whether a
// picture they show is only linked or is drawn blank.
struct KInherited
{
    KThemeFonts fonts;
    bool bLinkedPicture = false;
    bool bEpsPicture = false;
    // Where the placeholders of the layout and of the master are (KSlideScanner::placeholderPlaces).
    QHash<QString, KSlideAction> layoutPlaces;
    QHash<QString, KSlideAction> masterPlaces;
};

// Where a placeholder without a place of its own is drawn: at its layout's placeholder
// of the same index or type, else at its master's of the same kind.
bool placeInherited(const KInherited &inherited, KSlideAction *action)
{
    // Maps the placeholder types that a master does not hold under their own name to the one they
    // follow there; types not listed are looked up unchanged.
    static const QHash<QString, QString> masterKinds{{QString(), QStringLiteral("body")},
                                                    {QStringLiteral("obj"), QStringLiteral("body")},
                                                    {QStringLiteral("subTitle"), QStringLiteral("body")},
                                                    {QStringLiteral("ctrTitle"), QStringLiteral("title")}};
    // Nothing to look up: either the action has its own place, or it is not on a placeholder and
    // so has nowhere to inherit one from.
    if (action->bPlaced || !action->bPlaceholder)
        return action->bPlaced;
    const QString type = action->strPlaceholderType;
    // The index is tried first, because a layout may hold several placeholders of one type, which
    // only the index tells apart.
    const QStringList layoutKeys{QStringLiteral("idx:%1").arg(action->nPlaceholderIndex), QStringLiteral("type:") + type};
    KSlideAction place;
    for (const QString &key : layoutKeys) {
        // A negative index means that there is none, so the "idx:" key is then passed over. The
        // first key found ends the search even if its entry has no place; the master is asked
        // next.
        if (inherited.layoutPlaces.contains(key) && (key != layoutKeys.first() || action->nPlaceholderIndex >= 0)) {
            place = inherited.layoutPlaces.value(key);
            break;
        }
    }
    // A "ctrTitle" that the layout does not place is looked up as "type:title", for example.
    if (!place.bPlaced)
        place = inherited.masterPlaces.value(QStringLiteral("type:") + masterKinds.value(type, type));
    if (!place.bPlaced)
        return false;
    // Only the rectangle is taken over; type, index and link remain those of the slide's own
    // placeholder.
    action->nX = place.nX;
    action->nY = place.nY;
    action->nWidth = place.nWidth;
    action->nHeight = place.nHeight;
    action->bPlaced = true;
    return true;
}

// Layouts and masters are shared by many slides, so each is read once. What cannot be
// read is not inherited: the slide still draws, and only the report knows less.
class KInheritance
{
public:
    // Keeps a reference to the archive, which therefore has to outlive this object.
    explicit KInheritance(KZipArchive &archive)
        : m_archive(archive)
    {
    }

    KInherited ofLayout(const QString &layoutPart)
    {
        if (layoutPart.isEmpty())
            return KInherited();
        const auto known = m_layouts.constFind(layoutPart);
        if (known != m_layouts.constEnd())
            return *known;
        QHash<QString, KRelationship> relationships;
        QString ignored;
        readRelationships(m_archive, layoutPart, &relationships, &ignored);
        KInherited layout = ofMaster(partOfType(relationships, QStringLiteral("slideMaster")));
        layout.bLinkedPicture = layout.bLinkedPicture || linksPicture(m_archive, relationships);
        layout.bEpsPicture = layout.bEpsPicture || showsEpsPicture(m_archive, relationships);
        QByteArray part;
        if (m_archive.readEntry(layoutPart, MaxPartBytes, &part, &ignored))
            layout.layoutPlaces = KSlideScanner::placeholderPlaces(part);
        m_layouts.insert(layoutPart, layout);
        return layout;
    }

private:
    KInherited ofMaster(const QString &masterPart)
    {
        if (masterPart.isEmpty())
            return KInherited();
        const auto known = m_masters.constFind(masterPart);
        if (known != m_masters.constEnd())
            return *known;
        QHash<QString, KRelationship> relationships;
        QString ignored;
        readRelationships(m_archive, masterPart, &relationships, &ignored);
        KInherited master;
        master.bLinkedPicture = linksPicture(m_archive, relationships);
        master.bEpsPicture = showsEpsPicture(m_archive, relationships);
        const QString themePart = partOfType(relationships, QStringLiteral("theme"));
        QByteArray theme;
        if (!themePart.isEmpty() && m_archive.readEntry(themePart, MaxPartBytes, &theme, &ignored))
            master.fonts = KThemeFonts::read(theme);
        QByteArray part;
        if (m_archive.readEntry(masterPart, MaxPartBytes, &part, &ignored))
            master.masterPlaces = KSlideScanner::placeholderPlaces(part);
        m_masters.insert(masterPart, master);
        return master;
    }

    KZipArchive &m_archive;
    // Both caches are keyed by part name and live as long as this object. Layout entries already
    // contain their master's share.
    QHash<QString, KInherited> m_layouts;
    QHash<QString, KInherited> m_masters;
};

// The action of a click or hover a picture deck can keep; false for one it must drop,
// noted on the slide with why. Action names in any letters, as the programs that show
// decks read them.
bool keptLink(const KSlideAction &action, const QHash<QString, KRelationship> &relationships,
              const QHash<QString, int> &slideNumbers, KPptxLink *link, KPptxSlide *slide)
{
    static const QHash<QString, KPptxLink::Action> showJumps{
        {QStringLiteral("firstslide"), KPptxLink::FirstSlide},
        {QStringLiteral("lastslide"), KPptxLink::LastSlide},
        {QStringLiteral("nextslide"), KPptxLink::NextSlide},
        {QStringLiteral("previousslide"), KPptxLink::PreviousSlide},
        {QStringLiteral("endshow"), KPptxLink::EndShow}};
    link->nX = action.nX;
    link->nY = action.nY;
    link->nWidth = action.nWidth;
    link->nHeight = action.nHeight;
    link->bHover = action.bHover;
    link->bInText = action.bInText;
    const KRelationship target = relationships.value(action.strRelationship);
    const QString jumpPrefix = QStringLiteral("ppaction://hlinkshowjump?jump=");
    const QString actionName = action.strAction.toLower();
    if (actionName.startsWith(jumpPrefix)) {
        link->action = showJumps.value(actionName.mid(jumpPrefix.size()), KPptxLink::Action(0));
        slide->bDroppedLink = slide->bDroppedLink || link->action == 0;
        return link->action != 0;
    }
    if (actionName.isEmpty() || actionName == QLatin1String("ppaction://hlinksldjump")) {
        if (!target.bExternal && isRelationshipType(target.type, QStringLiteral("slide"))) {
            link->action = KPptxLink::JumpToSlide;
            link->nSlide = slideNumbers.value(target.partName);
            slide->bJumpToMissingSlide = slide->bJumpToMissingSlide || link->nSlide == 0;
            return link->nSlide > 0;
        }
        if (actionName.isEmpty() && target.bExternal && isRelationshipType(target.type, QStringLiteral("hyperlink"))) {
            const KLinkAddress address = KLinkAddress::judge(target.partName);
            slide->noteAddress(address);
            link->action = KPptxLink::OpenAddress;
            link->strAddress = address.strAddress;
            return address.verdict == KLinkAddress::Kept;
        }
    }
    slide->bDroppedLink = true;
    return false;
}

bool readSlide(KZipArchive &archive, const QString &partName, KInheritance *inheritance,
               const QHash<QString, int> &slideNumbers, KPptxSlide *slide, QString *reason)
{
    // A slide without relationships still draws; it only inherits nothing.
    QHash<QString, KRelationship> relationships;
    QString ignored;
    readRelationships(archive, partName, &relationships, &ignored);
    const KInherited inherited = inheritance->ofLayout(partOfType(relationships, QStringLiteral("slideLayout")));

    QByteArray data;
    QXmlStreamReader xml;
    if (!openPart(archive, partName, "sld", "a slide", &data, &xml, reason))
        return false;
    QVector<KSlideAction> actions;
    KSlideScanner::scan(xml, inherited.fonts, slide, &actions);
    for (KSlideAction &action : actions) {
        KPptxLink link;
        const bool placed = placeInherited(inherited, &action) && action.nWidth > 0 && action.nHeight > 0;
        const bool kept = keptLink(action, relationships, slideNumbers, &link, slide);
        // Words of a text that sizes its shape still have a place: where the slide is drawn.
        if (kept && !placed && action.bInText)
            link.nX = link.nY = link.nWidth = link.nHeight = 0;
        if (kept && (placed || action.bInText))
            slide->links.append(link);
        slide->bUnplacedLink = slide->bUnplacedLink || (kept && !placed && !action.bInText);
    }
    slide->bLinkedPicture = inherited.bLinkedPicture || linksPicture(archive, relationships);
    slide->bEpsPicture = inherited.bEpsPicture || showsEpsPicture(archive, relationships);
    const QString notesPart = partOfType(relationships, QStringLiteral("notesSlide"));
    QByteArray notes;
    if (!notesPart.isEmpty() && archive.readEntry(notesPart, MaxPartBytes, &notes, &ignored))
        slide->strNotes = KNotesText::read(notes);
    return true;
}

// The package in a deck file, ready to be read within the host's bounds.
bool openPackage(const QString &filePath, KZipArchive *archive, const std::function<bool()> &isCancelled,
                 qint64 *slideLimit, QString *reason)
{
    // A setting that is not valid ends the call here, before the file is opened.
    if (!KHostSettings::integer(KHostSettings::DeckSlideLimit, DefaultSlideLimit, 1, 1000000, slideLimit, reason))
        return false;
    const int fd = openRegularFile(filePath, reason);
    if (fd < 0)
        return false;
    char magic[8] = {};
    // pread() leaves the file position alone, so the archive receives the descriptor as it was
    // opened.
    const ssize_t got = ::pread(fd, magic, sizeof magic, 0);
    // Encrypted packages and the old binary format are both OLE compound files.
    if (got == sizeof magic && std::memcmp(magic, "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", sizeof magic) == 0) {
        ::close(fd);
        *reason = QStringLiteral("it is encrypted or in the old binary format (an OLE compound file), "
                                 "not a .pptx package");
        return false;
    }
    // Zip entries and an empty archive's end record both begin with "PK". A failed read gives -1
    // and so ends here as well.
    if (got < 2 || magic[0] != 'P' || magic[1] != 'K') {
        ::close(fd);
        *reason = QStringLiteral("it is not a zip package");
        return false;
    }
    QString zipReason;
    if (!archive->openForReading(fd, &zipReason)) {
        *reason = QStringLiteral("the zip package is truncated or damaged (%1)").arg(zipReason);
        return false;
    }
    // The bounds are set before the first entry is read, so they cover all reading that follows.
    return boundDeckReading(archive, isCancelled, reason);
}

// What the deck says of itself as a whole. What cannot be read is not kept, and the
// deck still opens.
KPptxPresentationState readPresentationState(KZipArchive &archive, const QByteArray &presentation,
                                             const QHash<QString, KRelationship> &relationships,
                                             const QStringList &slideNumbers)
{
    KPptxPresentationState state;
    // Sections refer to slides by the number in the slide list, not by relationship id, hence
    // slideNumbers.
    state.sections = KPresentationStateReader::sectionRuns(KPresentationStateReader::sections(presentation),
                                                           slideNumbers);
    QByteArray data;
    QString ignored;
    const QString showPart = partOfType(relationships, QStringLiteral("presProps"));
    if (!showPart.isEmpty() && archive.readEntry(showPart, MaxPartBytes, &data, &ignored))
        state.slideShow = KPresentationStateReader::slideShow(data);
    QHash<QString, KRelationship> packageRelationships;
    readRelationships(archive, QString(), &packageRelationships, &ignored);
    // The document properties belong to the package and not to the presentation part. Their type
    // is compared by its ending because its prefix is not one of RelationshipNamespaces, so
    // isRelationshipType() would not match.
    for (const KRelationship &relationship : qAsConst(packageRelationships)) {
        if (!relationship.bExternal && relationship.type.endsWith(QLatin1String("/metadata/core-properties"))
            && archive.readEntry(relationship.partName, MaxPartBytes, &data, &ignored)) {
            state.properties = KPresentationStateReader::properties(data);
            break;
        }
    }
    return state;
}

// Opens the package, finds the presentation part, reads its slide list, checks that list and only
// then reads the slides. The order puts the cheap checks first: a deck with too many slides or a
// part named twice is refused before any slide is inflated.
bool readDeck(const QString &filePath, KPptxDeck *deck, const std::function<bool()> &isCancelled, QString *reason)
{
    KZipArchive archive;
    qint64 slideLimit = 0;
    if (!openPackage(filePath, &archive, isCancelled, &slideLimit, reason))
        return false;

    QString presentationPart;
    QStringList slideIds;
    QStringList slideNumbers;
    QByteArray presentation;
    // Filled in place of *deck, which is assigned at the very end, so a failure on the way leaves
    // the caller's deck as it was.
    KPptxDeck found;
    if (!findPresentationPart(archive, &presentationPart, reason)
        || !readPresentation(archive, presentationPart, &found, &slideIds, &slideNumbers, &presentation, reason)) {
        return false;
    }
    if (slideIds.size() > slideLimit) {
        *reason = QStringLiteral("it has %1 slides, more than the limit of %2 (host option %3)")
                      .arg(slideIds.size()).arg(slideLimit).arg(QLatin1String(KHostSettings::DeckSlideLimit));
        return false;
    }
    QHash<QString, KRelationship> relationships;
    // A deck without slides needs no relationships to open, so a missing .rels part is no error
    // for it.
    if (!slideIds.isEmpty() && !readRelationships(archive, presentationPart, &relationships, reason))
        return false;
    // A part named twice would be converted once for each time: a list of 30 KB naming
    // one part 10,000 times keeps the converter busy for minutes and gigabytes. Each
    // part's place in the show is also where a link to it jumps.
    QHash<QString, int> slideNumberOfPart;
    for (int i = 0; i < slideIds.size(); ++i) {
        const KRelationship relationship = relationships.value(slideIds[i]);
        // Also catches an id without a relationship, whose blank entry has no type.
        if (relationship.bExternal || !isRelationshipType(relationship.type, QStringLiteral("slide"))) {
            *reason = QStringLiteral("slide %1 names no slide part (relationship \"%2\")").arg(i + 1).arg(slideIds[i]);
            return false;
        }
        // Numbers start at 1, so the 0 that value() gives for an unknown part means that it has
        // not been seen yet.
        const int earlier = slideNumberOfPart.value(relationship.partName);
        if (earlier > 0) {
            *reason = QStringLiteral("its slide list names the part %1 twice (slides %2 and %3); "
                                     "each slide must have a part of its own")
                          .arg(relationship.partName).arg(earlier).arg(i + 1);
            return false;
        }
        slideNumberOfPart.insert(relationship.partName, i + 1);
    }
    // One object for the whole deck, so that slides with the same layout share what was read for
    // it.
    KInheritance inheritance(archive);
    // A loop of its own, because a link may jump to a later slide: the numbers of all parts have
    // to be known before the first slide is read.
    for (const QString &slideId : qAsConst(slideIds)) {
        KPptxSlide slide;
        if (!readSlide(archive, relationships.value(slideId).partName, &inheritance, slideNumberOfPart, &slide, reason))
            return false;
        found.slides.append(slide);
    }
    found.presentation = readPresentationState(archive, presentation, relationships, slideNumbers);
    *deck = found;
    return true;
}

} // namespace

// Puts the bare reason that readDeck() gives into a full sentence with the file's name; reasons
// are therefore written without a capital or a full stop. errorMessage may be null, and on success
// it is not touched.
bool KPptxReader::read(const QString &filePath, KPptxDeck *deck, QString *errorMessage,
                       const std::function<bool()> &isCancelled)
{
    QString reason;
    if (readDeck(filePath, deck, isCancelled, &reason))
        return true;
    if (errorMessage)
        *errorMessage = QStringLiteral("Cannot open %1: %2.").arg(QDir::toNativeSeparators(filePath), reason);
    return false;
}

void KPptxSlide::noteAddress(const KLinkAddress &judged)
{
    bMailFieldsDropped = bMailFieldsDropped || judged.bFieldsDropped;
    switch (judged.verdict) {
    case KLinkAddress::Kept:
        break;
    case KLinkAddress::NotWebOrMail:
        bDroppedLink = true;
        break;
    case KLinkAddress::Malformed:
        bMalformedAddress = true;
        break;
    case KLinkAddress::WithCredentials:
        bAddressWithCredentials = true;
        break;
    case KLinkAddress::WithControlCharacters:
        bAddressWithControls = true;
        break;
    }
}
