// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpptxwriter.h"

#include "kexclusiverename_p.h"
#include "kziparchive_p.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdlib>
#include <cstring>

namespace {

constexpr qint64 MinSlideSideEmu = 914400;
constexpr qint64 MaxSlideSideEmu = 51206400;
// Portrait 7.5 x 10 in: what presentation programs write when a deck has no notes.
constexpr qint64 NotesWidthEmu = 6858000;
constexpr qint64 NotesHeightEmu = 9144000;
constexpr int FirstSlideId = 256;
// Master and layout ids share one id space at and above 2^31.
constexpr qint64 MasterId = 2147483648LL;
constexpr qint64 LayoutId = MasterId + 1;

const QByteArray XmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const QByteArray NamespacesPml =
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
const QByteArray RelationshipType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const QByteArray ContentTypePml = "application/vnd.openxmlformats-officedocument.presentationml.";

// An empty shape tree: the group-shape properties every cSld must have.
const QByteArray EmptyShapeTree =
    "<p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
    "<p:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/><a:chOff x=\"0\" y=\"0\"/>"
    "<a:chExt cx=\"0\" cy=\"0\"/></a:xfrm></p:grpSpPr></p:spTree>";

struct KPictureKind
{
    QByteArray extension;
    QByteArray contentType;
};

const KPictureKind PngKind{"png", "image/png"};
const KPictureKind JpegKind{"jpeg", "image/jpeg"};

struct KRelationship
{
    QByteArray type;
    QByteArray target;
};

QString displayPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Readers check that the extension matches the data, so the kind comes from the bytes.
bool detectPicture(const QString &path, const KPictureKind **kind, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("the picture %1 cannot be read (%2)")
                      .arg(displayPath(path), file.errorString());
        return false;
    }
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

QByteArray relationships(const QVector<KRelationship> &entries)
{
    QByteArray xml = XmlDeclaration
        + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 0; i < entries.size(); ++i) {
        xml += "<Relationship Id=\"rId" + QByteArray::number(i + 1) + "\" Type=\"" + entries[i].type
            + "\" Target=\"" + entries[i].target + "\"/>";
    }
    return xml + "</Relationships>";
}

QByteArray contentTypes(int slideCount, const QVector<const KPictureKind *> &pictureKinds)
{
    QByteArray xml = XmlDeclaration
        + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    for (const KPictureKind *kind : {&PngKind, &JpegKind}) {
        if (pictureKinds.contains(kind))
            xml += "<Default Extension=\"" + kind->extension + "\" ContentType=\"" + kind->contentType + "\"/>";
    }
    const auto override = [&xml](const QByteArray &part, const QByteArray &type) {
        xml += "<Override PartName=\"" + part + "\" ContentType=\"" + type + "\"/>";
    };
    override("/ppt/presentation.xml", ContentTypePml + "presentation.main+xml");
    override("/ppt/presProps.xml", ContentTypePml + "presProps+xml");
    override("/ppt/viewProps.xml", ContentTypePml + "viewProps+xml");
    override("/ppt/tableStyles.xml", ContentTypePml + "tableStyles+xml");
    override("/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml");
    override("/ppt/slideMasters/slideMaster1.xml", ContentTypePml + "slideMaster+xml");
    override("/ppt/slideLayouts/slideLayout1.xml", ContentTypePml + "slideLayout+xml");
    override("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    override("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml");
    for (int i = 1; i <= slideCount; ++i)
        override("/ppt/slides/slide" + QByteArray::number(i) + ".xml", ContentTypePml + "slide+xml");
    return xml + "</Types>";
}

QByteArray coreProperties()
{
    const QByteArray now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1();
    return XmlDeclaration
        + "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
          "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
          "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + now + "</dcterms:created>"
          "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + now + "</dcterms:modified>"
          "</cp:coreProperties>";
}

QByteArray appProperties(int slideCount)
{
    return XmlDeclaration
        + "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
          "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
          "<Application>vantile</Application><Slides>" + QByteArray::number(slideCount) + "</Slides>"
          "</Properties>";
}

// The presentation's relationships: rId1 the master, rId2.. the slides, then the rest.
QByteArray presentationRelationships(int slideCount)
{
    QVector<KRelationship> entries{{RelationshipType + "slideMaster", "slideMasters/slideMaster1.xml"}};
    for (int i = 1; i <= slideCount; ++i)
        entries.append({RelationshipType + "slide", "slides/slide" + QByteArray::number(i) + ".xml"});
    entries.append({RelationshipType + "presProps", "presProps.xml"});
    entries.append({RelationshipType + "viewProps", "viewProps.xml"});
    entries.append({RelationshipType + "theme", "theme/theme1.xml"});
    entries.append({RelationshipType + "tableStyles", "tableStyles.xml"});
    return relationships(entries);
}

QByteArray presentation(int slideCount, qint64 widthEmu, qint64 heightEmu)
{
    QByteArray xml = XmlDeclaration + "<p:presentation " + NamespacesPml + " saveSubsetFonts=\"1\">"
        "<p:sldMasterIdLst><p:sldMasterId id=\"" + QByteArray::number(MasterId)
        + "\" r:id=\"rId1\"/></p:sldMasterIdLst>";
    if (slideCount > 0) {
        xml += "<p:sldIdLst>";
        for (int i = 1; i <= slideCount; ++i) {
            xml += "<p:sldId id=\"" + QByteArray::number(FirstSlideId + i - 1) + "\" r:id=\"rId"
                + QByteArray::number(i + 1) + "\"/>";
        }
        xml += "</p:sldIdLst>";
    }
    return xml + "<p:sldSz cx=\"" + QByteArray::number(widthEmu) + "\" cy=\"" + QByteArray::number(heightEmu)
        + "\"/><p:notesSz cx=\"" + QByteArray::number(NotesWidthEmu) + "\" cy=\""
        + QByteArray::number(NotesHeightEmu) + "\"/></p:presentation>";
}

QByteArray theme()
{
    static const char *const colors[][2] = {
        {"dk1", "<a:sysClr val=\"windowText\" lastClr=\"000000\"/>"},
        {"lt1", "<a:sysClr val=\"window\" lastClr=\"FFFFFF\"/>"},
        {"dk2", "<a:srgbClr val=\"44546A\"/>"}, {"lt2", "<a:srgbClr val=\"E7E6E6\"/>"},
        {"accent1", "<a:srgbClr val=\"4472C4\"/>"}, {"accent2", "<a:srgbClr val=\"ED7D31\"/>"},
        {"accent3", "<a:srgbClr val=\"A5A5A5\"/>"}, {"accent4", "<a:srgbClr val=\"FFC000\"/>"},
        {"accent5", "<a:srgbClr val=\"5B9BD5\"/>"}, {"accent6", "<a:srgbClr val=\"70AD47\"/>"},
        {"hlink", "<a:srgbClr val=\"0563C1\"/>"}, {"folHlink", "<a:srgbClr val=\"954F72\"/>"}};
    QByteArray colorScheme;
    for (const auto &color : colors)
        colorScheme += QByteArray("<a:") + color[0] + '>' + color[1] + "</a:" + color[0] + '>';
    const auto font = [](const QByteArray &typeface) {
        return "<a:latin typeface=\"" + typeface + "\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/>";
    };
    const QByteArray fill = "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>";
    const QByteArray line = "<a:ln w=\"6350\">" + fill + "</a:ln>";
    const QByteArray effect = "<a:effectStyle><a:effectLst/></a:effectStyle>";
    return XmlDeclaration
        + "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Picture Theme\">"
          "<a:themeElements><a:clrScheme name=\"Picture\">" + colorScheme + "</a:clrScheme>"
          "<a:fontScheme name=\"Picture\"><a:majorFont>" + font("Calibri Light") + "</a:majorFont>"
          "<a:minorFont>" + font("Calibri") + "</a:minorFont></a:fontScheme>"
          "<a:fmtScheme name=\"Picture\"><a:fillStyleLst>" + fill.repeated(3) + "</a:fillStyleLst>"
          "<a:lnStyleLst>" + line.repeated(3) + "</a:lnStyleLst>"
          "<a:effectStyleLst>" + effect.repeated(3) + "</a:effectStyleLst>"
          "<a:bgFillStyleLst>" + fill.repeated(3) + "</a:bgFillStyleLst></a:fmtScheme>"
          "</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/></a:theme>";
}

QByteArray slideMaster()
{
    return XmlDeclaration + "<p:sldMaster " + NamespacesPml + "><p:cSld>"
        "<p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"bg1\"/></p:bgRef></p:bg>" + EmptyShapeTree
        + "</p:cSld><p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" "
          "accent2=\"accent2\" accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" "
          "accent6=\"accent6\" hlink=\"hlink\" folHlink=\"folHlink\"/>"
          "<p:sldLayoutIdLst><p:sldLayoutId id=\"" + QByteArray::number(LayoutId)
        + "\" r:id=\"rId1\"/></p:sldLayoutIdLst>"
          "<p:txStyles><p:titleStyle/><p:bodyStyle/><p:otherStyle/></p:txStyles></p:sldMaster>";
}

QByteArray slideLayout()
{
    return XmlDeclaration + "<p:sldLayout " + NamespacesPml + " type=\"blank\" preserve=\"1\">"
        "<p:cSld name=\"Blank\">" + EmptyShapeTree + "</p:cSld>"
        "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>";
}

// The slide's own background is the picture, stretched over the full slide (rId2);
// a blank slide keeps the master's background.
QByteArray slide(bool hasPicture)
{
    const QByteArray background = hasPicture
        ? "<p:bg><p:bgPr><a:blipFill dpi=\"0\" rotWithShape=\"1\"><a:blip r:embed=\"rId2\"/>"
          "<a:srcRect/><a:stretch><a:fillRect/></a:stretch></a:blipFill><a:effectLst/></p:bgPr></p:bg>"
        : QByteArray();
    return XmlDeclaration + "<p:sld " + NamespacesPml + "><p:cSld>" + background + EmptyShapeTree
        + "</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>";
}

// Adds a part from a libzip source, compressed with `method`; the archive takes the source.
bool addPart(KZipArchive &archive, const QByteArray &name, zip_source_t *source, zip_int32_t method,
             QString *reason)
{
    const zip_int64_t index = zip_file_add(archive.handle(), name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        *reason = archive.lastError();
        return false;
    }
    if (zip_set_file_compression(archive.handle(), zip_uint64_t(index), method, method == ZIP_CM_STORE ? 0 : 9) != 0) {
        *reason = archive.lastError();
        return false;
    }
    return true;
}

// Adds a deflated XML part; libzip owns (and frees) the copy of the bytes.
bool addXmlPart(KZipArchive &archive, const QByteArray &name, const QByteArray &xml, QString *reason)
{
    void *bytes = std::malloc(size_t(xml.size()));
    if (!bytes) {
        *reason = QStringLiteral("out of memory");
        return false;
    }
    std::memcpy(bytes, xml.constData(), size_t(xml.size()));
    zip_source_t *source = zip_source_buffer(archive.handle(), bytes, zip_uint64_t(xml.size()), 1);
    if (!source) {
        std::free(bytes);
        *reason = archive.lastError();
        return false;
    }
    return addPart(archive, name, source, ZIP_CM_DEFLATE, reason);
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

int cancelWhenAsked(zip_t *, void *isCancelled)
{
    return (*static_cast<const std::function<bool()> *>(isCancelled))() ? 1 : 0;
}

bool writePackage(const QString &targetPath, qint64 widthEmu, qint64 heightEmu,
                  const QVector<QString> &pictureFiles, const std::function<bool()> &isCancelled,
                  bool *targetExists, QString *reason)
{
    if (widthEmu < MinSlideSideEmu || widthEmu > MaxSlideSideEmu || heightEmu < MinSlideSideEmu
        || heightEmu > MaxSlideSideEmu) {
        *reason = QStringLiteral("the slide size %1 x %2 EMU is outside %3 to %4 EMU per side")
                      .arg(widthEmu).arg(heightEmu).arg(MinSlideSideEmu).arg(MaxSlideSideEmu);
        return false;
    }
    if (!checkTarget(targetPath, reason))
        return false;
    if (QFileInfo(targetPath).exists() || QFileInfo(targetPath).isSymLink()) {
        *targetExists = true;
        *reason = QStringLiteral("a file of that name exists already");
        return false;
    }
    const int slideCount = pictureFiles.size();
    QVector<const KPictureKind *> pictureKinds(slideCount, nullptr);
    for (int i = 0; i < slideCount; ++i) {
        if (!pictureFiles[i].isEmpty() && !detectPicture(pictureFiles[i], &pictureKinds[i], reason))
            return false;
    }

    // The package is written under a private name beside the target and takes the
    // target's name only when complete, and only if nobody has taken it meanwhile.
    // zip_close() itself writes through a temporary of its own and removes it on failure.
    const QString package = QFileInfo(targetPath).absolutePath() + QStringLiteral("/.vantile-save-")
        + QString::number(QRandomGenerator::global()->generate64(), 36);
    KZipArchive archive;
    if (!archive.open(package, ZIP_CREATE | ZIP_EXCL, reason))
        return false;
    if (isCancelled)
        zip_register_cancel_callback_with_state(archive.handle(), cancelWhenAsked, nullptr,
                                                const_cast<std::function<bool()> *>(&isCancelled));
    // [Content_Types].xml first: some readers stream the package.
    bool ok = addXmlPart(archive, "[Content_Types].xml", contentTypes(slideCount, pictureKinds), reason)
        && addXmlPart(archive, "_rels/.rels",
                      relationships({{RelationshipType + "officeDocument", "ppt/presentation.xml"},
                                     {"http://schemas.openxmlformats.org/package/2006/relationships/"
                                      "metadata/core-properties", "docProps/core.xml"},
                                     {RelationshipType + "extended-properties", "docProps/app.xml"}}),
                      reason)
        && addXmlPart(archive, "docProps/core.xml", coreProperties(), reason)
        && addXmlPart(archive, "docProps/app.xml", appProperties(slideCount), reason)
        && addXmlPart(archive, "ppt/presentation.xml", presentation(slideCount, widthEmu, heightEmu), reason)
        && addXmlPart(archive, "ppt/_rels/presentation.xml.rels", presentationRelationships(slideCount), reason)
        && addXmlPart(archive, "ppt/presProps.xml", XmlDeclaration + "<p:presentationPr " + NamespacesPml + "/>", reason)
        && addXmlPart(archive, "ppt/viewProps.xml",
                      XmlDeclaration + "<p:viewPr " + NamespacesPml + "><p:normalViewPr>"
                          "<p:restoredLeft sz=\"15620\"/><p:restoredTop sz=\"94660\"/></p:normalViewPr>"
                          "<p:gridSpacing cx=\"76200\" cy=\"76200\"/></p:viewPr>",
                      reason)
        && addXmlPart(archive, "ppt/tableStyles.xml",
                      XmlDeclaration + "<a:tblStyleLst xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                          "def=\"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}\"/>",
                      reason)
        && addXmlPart(archive, "ppt/theme/theme1.xml", theme(), reason)
        && addXmlPart(archive, "ppt/slideMasters/slideMaster1.xml", slideMaster(), reason)
        && addXmlPart(archive, "ppt/slideMasters/_rels/slideMaster1.xml.rels",
                      relationships({{RelationshipType + "slideLayout", "../slideLayouts/slideLayout1.xml"},
                                     {RelationshipType + "theme", "../theme/theme1.xml"}}),
                      reason)
        && addXmlPart(archive, "ppt/slideLayouts/slideLayout1.xml", slideLayout(), reason)
        && addXmlPart(archive, "ppt/slideLayouts/_rels/slideLayout1.xml.rels",
                      relationships({{RelationshipType + "slideMaster", "../slideMasters/slideMaster1.xml"}}),
                      reason);
    for (int i = 0; ok && i < slideCount; ++i) {
        const QByteArray number = QByteArray::number(i + 1);
        QVector<KRelationship> slideRelationships{{RelationshipType + "slideLayout", "../slideLayouts/slideLayout1.xml"}};
        if (pictureKinds[i]) {
            const QByteArray picture = "image" + number + '.' + pictureKinds[i]->extension;
            slideRelationships.append({RelationshipType + "image", "../media/" + picture});
            ok = addPicturePart(archive, "ppt/media/" + picture, pictureFiles[i], reason);
        }
        ok = ok && addXmlPart(archive, "ppt/slides/slide" + number + ".xml", slide(pictureKinds[i]), reason)
            && addXmlPart(archive, "ppt/slides/_rels/slide" + number + ".xml.rels",
                          relationships(slideRelationships), reason);
    }
    if (!ok)
        return false;
    if (!archive.close(reason)) {
        *reason = isCancelled && isCancelled() ? QStringLiteral("cancelled")
                                               : QStringLiteral("writing the package failed (%1)").arg(*reason);
        return false;
    }
    QString renameReason;
    if (!renameWithoutReplacing(package, targetPath, targetExists, &renameReason)) {
        QFile::remove(package);
        *reason = *targetExists ? QStringLiteral("a file of that name appeared while it was written")
                                : QStringLiteral("the finished package cannot take its name (%1)").arg(renameReason);
        return false;
    }
    return true;
}

} // namespace

bool KPptxWriter::write(const QString &targetPath, qint64 slideWidthEmu, qint64 slideHeightEmu,
                        const QVector<QString> &pictureFiles, QString *errorMessage, bool *targetExists,
                        const std::function<bool()> &isCancelled)
{
    QString reason;
    bool exists = false;
    const bool written = writePackage(targetPath, slideWidthEmu, slideHeightEmu, pictureFiles, isCancelled,
                                      &exists, &reason);
    if (targetExists)
        *targetExists = exists;
    if (written)
        return true;
    if (errorMessage)
        *errorMessage = QStringLiteral("Cannot save %1: %2.").arg(displayPath(targetPath), reason);
    return false;
}
