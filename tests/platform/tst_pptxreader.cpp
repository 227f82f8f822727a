// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kdeckpackage.h>
#include <khostsettings.h>
#include <kpptxreader.h>
#include <kpptxtransitioneffects.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <future>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using KParts = KDeckPackage::Parts;

// Spliced into a root element right after its name and a space, so the text itself neither starts
// nor ends with one. SlideNamespaces below is built from this constant during static
// initialisation, which runs from top to bottom within a source file, so this definition has to
// stay above it.
const QByteArray TransitionalNamespaces =
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
// The same two prefixes, r and p, bound to the other set of URIs. The markup built by
// presentation() and slide() can therefore stay identical while the namespaces change beneath it,
// which shows whether the reader matches by URI or by one fixed spelling.
const QByteArray StrictNamespaces =
    "xmlns:r=\"http://purl.oclc.org/ooxml/officeDocument/relationships\" "
    "xmlns:p=\"http://purl.oclc.org/ooxml/presentationml/main\"";

// Names a content type only for the presentation part; the slides fall under the default for the
// xml extension. mainType is what the rows of readsTinyDeck_data vary, and a word processing type
// here has to make the reader refuse the package.
QByteArray contentTypes(const QByteArray &mainType)
{
    return "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/ppt/presentation.xml\" ContentType=\"" + mainType + "\"/></Types>";
}

// The typePrefix has no trailing slash, as "/officeDocument" is appended to it. This relationship
// is how the main part is found from the package root, and refusesDamagedPackage has a row that
// leaves it out.
QByteArray packageRelationships(const QByteArray &typePrefix)
{
    return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"" + typePrefix + "/officeDocument\" Target=\"ppt/presentation.xml\"/>"
           "</Relationships>";
}

// An empty slideIds leaves out the whole sldIdLst element, and an empty size leaves out the slide
// size, which is how the "has no slide size" row is made. The notesSz element is appended after
// size regardless, so a caller whose size text already holds one must take the second away again,
// as readsPresentationState does.
QByteArray presentation(const QByteArray &namespaces, const QByteArray &slideIds, const QByteArray &size)
{
    return "<p:presentation " + namespaces + "><p:sldMasterIdLst/>"
        + (slideIds.isEmpty() ? QByteArray() : "<p:sldIdLst>" + slideIds + "</p:sldIdLst>") + size
        + "<p:notesSz cx=\"6858000\" cy=\"9144000\"/></p:presentation>";
}

// Slides listed in the order 2, 1, 3, so the order must come from sldIdLst.
const QByteArray ThreeSlideIds =
    "<p:sldId id=\"256\" r:id=\"rId7\"/><p:sldId id=\"257\" r:id=\"rId5\"/><p:sldId id=\"258\" r:id=\"rId9\"/>";

// Spells the three slide targets in three ways: relative to ppt/, absolute from the package root,
// and with dot segments and a percent-encoded space. The last one,
// "./slides/../slides/slide%203.xml", has to resolve to the part "ppt/slides/slide 3.xml". The
// external hyperlink rId8 stands among them without being in the slide list, so it must not turn
// into a slide.
QByteArray presentationRelationships(const QByteArray &typePrefix)
{
    return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId5\" Type=\"" + typePrefix + "/slide\" Target=\"slides/slide1.xml\"/>"
           "<Relationship Id=\"rId7\" Type=\"" + typePrefix + "/slide\" Target=\"/ppt/slides/slide2.xml\"/>"
           "<Relationship Id=\"rId9\" Type=\"" + typePrefix + "/slide\" Target=\"./slides/../slides/slide%203.xml\"/>"
           "<Relationship Id=\"rId8\" Type=\"" + typePrefix + "/hyperlink\" Target=\"http://example.com/\" TargetMode=\"External\"/>"
           "</Relationships>";
}

// showAttribute follows the namespaces directly and so has to bring its own leading space, as in "
// show=\"0\"". The XML declaration with its newline is exactly 56 bytes long; the document type
// row of refusesDamagedPackage_data relies on that when it cuts it off with mid(56), so a change
// to the declaration means a change there.
QByteArray slide(const QByteArray &namespaces, const QByteArray &showAttribute)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<p:sld " + namespaces + showAttribute
        + "><p:cSld><p:spTree/></p:cSld></p:sld>";
}

// A tiny deck of three slides in the given flavour; slide2.xml (shown first) is hidden.
KParts tinyDeck(bool strict = false,
                const QByteArray &mainType = "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml")
{
    // Namespaces and relationship types switch together, so a deck is wholly of one flavour. The
    // package's own relationships and content types namespaces stay the same in both.
    const QByteArray namespaces = strict ? StrictNamespaces : TransitionalNamespaces;
    const QByteArray typePrefix = strict ? "http://purl.oclc.org/ooxml/officeDocument/relationships"
                                         : "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The three show attributes cover the three cases: "1" written out, "0" for hidden, and none
    // at all, which has to count as shown. In show order they belong to slide2.xml, slide1.xml and
    // "slide 3.xml", so the hidden flags read back as true, false, false.
    return {{"[Content_Types].xml", contentTypes(mainType)},
            {"_rels/.rels", packageRelationships(typePrefix)},
            {"ppt/presentation.xml", presentation(namespaces, ThreeSlideIds, "<p:sldSz cx=\"9144000\" cy=\"5143500\"/>")},
            {"ppt/_rels/presentation.xml.rels", presentationRelationships(typePrefix)},
            {"ppt/slides/slide1.xml", slide(namespaces, " show=\"1\"")},
            {"ppt/slides/slide2.xml", slide(namespaces, " show=\"0\"")},
            {"ppt/slides/slide 3.xml", slide(namespaces, QByteArray())}};
}

// Only the opening tag; whoever starts with it appends the relationships and then the closing tag.
const QByteArray RelationshipsStart = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
// Ends in a slash so that relationship() can append a bare type such as "image" or "slide". It is
// the transitional prefix, so relationship() fits decks made by tinyDeck() with strict left false.
const QByteArray RelationshipType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
// Adds the drawing prefix a, which text, fonts and links need, to the two prefixes for slides. The
// space inside the first literal keeps the declarations apart.
const QByteArray SlideNamespaces =
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" " + TransitionalNamespaces;

// The values go into the markup unescaped, so a target has to arrive as XML text: an address with
// "&" is passed as "a?b=1&amp;c", and the reader is expected to hand back the plain "&". Leaving
// external false for a file: address is deliberate in one row, which tests such a target without a
// TargetMode.
QByteArray relationship(const QByteArray &id, const QByteArray &type, const QByteArray &target, bool external = false)
{
    return "<Relationship Id=\"" + id + "\" Type=\"" + RelationshipType + type + "\" Target=\"" + target + "\""
        + (external ? " TargetMode=\"External\"" : "") + "/>";
}

// The tiny deck whose first slide holds `content`, related to a layout whose master's
// theme has the heading family "Heading Face" and the body family "Body Face", with
// more relationships for the slide and the master, and a notes slide unless null.
KParts deckWithFirstSlide(const QByteArray &content, const QByteArray &slideRelationships,
                          const QByteArray &masterRelationships, const QByteArray &notes)
{
    // Starts from the transitional deck, since the relationship types and namespaces used below
    // are transitional ones.
    KParts parts = tinyDeck();
    // slide2.xml is the part shown first, so tests find this content at slides.first(). The
    // replacement root has no show attribute, which also turns the hidden slide of the tiny deck
    // into a shown one.
    parts["ppt/slides/slide2.xml"] = "<p:sld " + SlideNamespaces + ">" + content + "</p:sld>";
    // rId1 and rId9 are taken here for the layout and the notes, so the rows use rId3 to rId7 for
    // their own relationships. Targets are relative to ppt/slides/, hence the leading "../". A
    // null notes array adds no notes relationship, whereas an empty one that is not null would
    // still create a notes page.
    parts["ppt/slides/_rels/slide2.xml.rels"] = RelationshipsStart
        + relationship("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml") + slideRelationships
        + (notes.isNull() ? QByteArray() : relationship("rId9", "notesSlide", "../notesSlides/notesSlide1.xml"))
        + "</Relationships>";
    // Together with the next two assignments this builds the chain from slide to layout to master
    // to theme. Only the relationship parts of the layout and the master are written;
    // placesPlaceholderLinksAsTheirLayout adds the two parts themselves, because it needs shapes
    // in them.
    parts["ppt/slideLayouts/_rels/slideLayout1.xml.rels"] = RelationshipsStart
        + relationship("rId1", "slideMaster", "../slideMasters/slideMaster1.xml") + "</Relationships>";
    // The master's rId1 is the theme, so masterRelationships has to use other ids. What a row adds
    // here belongs to the master but is expected to show up in the report for the slide.
    parts["ppt/slideMasters/_rels/slideMaster1.xml.rels"] = RelationshipsStart
        + relationship("rId1", "theme", "../theme/theme1.xml") + masterRelationships + "</Relationships>";
    // The heading and body fonts have different latin families, so a test can tell which of the
    // two was used. The East Asian families are empty, and a family for complex scripts is given
    // only for the body, which is where the "Body Script" expected for Arabic text comes from.
    parts["ppt/theme/theme1.xml"] =
        "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements>"
        "<a:fontScheme name=\"f\"><a:majorFont><a:latin typeface=\"Heading Face\"/><a:ea typeface=\"\"/>"
        "<a:cs typeface=\"\"/></a:majorFont><a:minorFont><a:latin typeface=\"Body Face\"/><a:ea typeface=\"\"/>"
        "<a:cs typeface=\"Body Script\"/></a:minorFont></a:fontScheme></a:themeElements></a:theme>";
    // Uses the same null test as the relationship above, so that the notes part and the
    // relationship to it appear or stay away together.
    if (!notes.isNull())
        parts["ppt/notesSlides/notesSlide1.xml"] = "<p:notes " + SlideNamespaces + "><p:cSld><p:spTree>" + notes
            + "</p:spTree></p:cSld></p:notes>";
    return parts;
}

// A text run: `fonts` are the run properties' typeface elements.
QByteArray run(const QByteArray &fonts, const QByteArray &text)
{
    // With empty fonts the run properties hold only a language, which leaves the family to the
    // theme. The text is inserted as XML, so an ampersand is written "&amp;" by the caller.
    return "<a:r><a:rPr lang=\"en-US\">" + fonts + "</a:rPr><a:t>" + text + "</a:t></a:r>";
}

// The shape has an empty spPr, so it has no position of its own. A link on its text can therefore
// not be placed, and the rows that use this helper expect "unplaced"; placedShape() is the
// counterpart with coordinates.
QByteArray shape(const QByteArray &placeholderType, const QByteArray &paragraphs)
{
    // An empty type leaves out the placeholder element altogether instead of writing one with an
    // empty type. The type decides which theme font applies, "title" giving the heading family,
    // and which shape of a notes page holds the notes.
    const QByteArray placeholder = placeholderType.isEmpty() ? QByteArray() : "<p:ph type=\"" + placeholderType + "\"/>";
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"\"/><p:cNvSpPr/><p:nvPr>" + placeholder
        + "</p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/>" + paragraphs + "</p:txBody></p:sp>";
}

// Wraps shapes into the part of a slide that is drawn. Transition and timing are siblings of cSld,
// so the rows append them after the result of this call and not inside content.
QByteArray shapes(const QByteArray &content)
{
    return "<p:cSld><p:spTree>" + content + "</p:spTree></p:cSld>";
}

// A file that cannot be opened gives a null array, the same as no data, so a caller that must know
// the difference has to check for itself.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing only truncates, so no bytes of the previous row are left when the same path
// is used again. An empty array counts as success, because 0 bytes written equals its size; the
// "empty file" row needs that. The file is closed on return, before the reader opens it.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// "push dir=u 750 ms, no click, after 2000 ms": what a test row expects of a transition.
QString describe(const KPptxTransition &transition)
{
    // Filled by element() along with the name it returns. Attributes that it leaves out do not
    // reach the text, which is why the row with orient="horz" expects a plain "split".
    QVector<QPair<QString, QString>> attributes;
    // A value that is no effect becomes "none" without looking for an element. The timings below
    // are still appended, since a transition may consist of timings alone.
    QString text = KPptxTransitionEffects::isEffect(transition.nEffect)
        ? KPptxTransitionEffects::element(transition.nEffect, &attributes)
        : QStringLiteral("none");
    for (const auto &attribute : attributes)
        text += QStringLiteral(" %1=%2").arg(attribute.first, attribute.second);
    // The duration is written even when it is zero, so a slide without a transition reads "none 0
    // ms".
    text += QStringLiteral(" %1 ms").arg(transition.nDurationMs);
    // Only departures from the usual are spelled out: advancing by click is silent and its absence
    // is named, while for advancing by time it is the other way round. A time of 0 with the flag
    // set gives ", after 0 ms", which keeps it apart from no time at all.
    if (!transition.bAdvanceOnClick)
        text += QStringLiteral(", no click");
    if (transition.bAdvanceOnTime)
        text += QStringLiteral(", after %1 ms").arg(transition.nAdvanceAfterMs);
    return text;
}

// "1,2 3x4 open https://example.org/ hover".
QString describe(const KPptxLink &link)
{
    static const char *const actions[] = {"", "open", "slide", "first", "last", "next", "previous", "end"};
    QString text = QStringLiteral("%1,%2 %3x%4 %5").arg(link.nX).arg(link.nY).arg(link.nWidth).arg(link.nHeight)
                       .arg(QLatin1String(actions[link.action]));
    if (link.action == KPptxLink::OpenAddress)
        text += QLatin1Char(' ') + link.strAddress;
    if (link.action == KPptxLink::JumpToSlide)
        text += QLatin1Char(' ') + QString::number(link.nSlide);
    if (link.bInText)
        text += QStringLiteral(" text");
    return link.bHover ? text + QStringLiteral(" hover") : text;
}

// A shape at a known place whose name and text carry actions.
QByteArray placedShape(const QByteArray &shapeAction, const QByteArray &runAction,
                       const QByteArray &place = "<a:off x=\"100\" y=\"200\"/><a:ext cx=\"300\" cy=\"400\"/>",
                       const QByteArray &turn = QByteArray())
{
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"\">" + shapeAction
        + "</p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm" + turn + ">" + place
        + "</a:xfrm></p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:rPr lang=\"en\">" + runAction
        + "</a:rPr><a:t>x</a:t></a:r><a:r><a:rPr lang=\"en\">" + runAction + "</a:rPr><a:t>y</a:t></a:r></a:p>"
          "</p:txBody></p:sp>";
}

} // namespace

class TestPptxReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTinyDeck_data();
    void readsTinyDeck();
    void takesEverySlideSideTheFormatAllows_data();
    void takesEverySlideSideTheFormatAllows();
    void readsWhatPicturesLose_data();
    void readsWhatPicturesLose();
    void findsPicturesThatNameTheOutside_data();
    void findsPicturesThatNameTheOutside();
    void readsShowOfSlide_data();
    void readsShowOfSlide();
    void readsPresentationState();
    void placesPlaceholderLinksAsTheirLayout();
    void refusesDamagedPackage_data();
    void refusesDamagedPackage();
    void refusesOtherFiles_data();
    void refusesOtherFiles();
    void refusesWhatIsNotAFile_data();
    void refusesWhatIsNotAFile();
    void boundsWhatItReads_data();
    void boundsWhatItReads();
    void readsCorpus_data();
    void readsCorpus();

private:
    // Shared by nearly all the tests, each writing under a file name of its own that its next row
    // overwrites. The folder and its contents go away with the test object. Nothing may write
    // "missing.pptx" here, as refusesOtherFiles counts on that name not existing.
    QTemporaryDir m_tempDir;
};

// Crosses the two namespace flavours with the content types of presentations, slide shows,
// templates and macro-enabled decks. All of them must read to the same result, so the rows hold no
// expected values.
void TestPptxReader::readsTinyDeck_data()
{
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QByteArray>("mainType");
    QTest::newRow("transitional presentation") << false << QByteArray("application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml");
    QTest::newRow("strict presentation") << true << QByteArray("application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml");
    QTest::newRow("slide show") << false << QByteArray("application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml");
    QTest::newRow("template") << false << QByteArray("application/vnd.openxmlformats-officedocument.presentationml.template.main+xml");
    QTest::newRow("macro-enabled presentation") << false << QByteArray("application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml");
    QTest::newRow("strict slide show") << true << QByteArray("application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml");
}

void TestPptxReader::readsTinyDeck()
{
    QFETCH(bool, strict);
    QFETCH(QByteArray, mainType);
    const QString path = m_tempDir.filePath(QStringLiteral("tiny.pptx"));
    QVERIFY(KDeckPackage::write(path, tinyDeck(strict, mainType)));
    KPptxDeck deck;
    QString error;
    // read() gives its reason through error, and passing that to QVERIFY2 puts it into the test
    // log in place of a bare failure.
    QVERIFY2(KPptxReader::read(path, &deck, &error), qPrintable(error));
    QCOMPARE(deck.slideWidthEmu, qint64(9144000));
    QCOMPARE(deck.slideHeightEmu, qint64(5143500));
    // One comparison covers the number of slides, their order and the flags. Had the reader gone
    // by part names, slide1.xml would come first and the flags would be false, true, false.
    QVector<bool> hidden;
    for (const KPptxSlide &slide : deck.slides)
        hidden.append(slide.bHidden);
    QCOMPARE(hidden, (QVector<bool>{true, false, false}));
}

// One inch to 56 inches a side, either side, at each end and one EMU beyond.
void TestPptxReader::takesEverySlideSideTheFormatAllows_data()
{
    QTest::addColumn<qint64>("widthEmu");
    QTest::addColumn<qint64>("heightEmu");
    QTest::addColumn<bool>("bTaken");
    const qint64 side = 6858000;
    QTest::newRow("narrowest") << qint64(914400) << side << true;
    QTest::newRow("narrower than that") << qint64(914399) << side << false;
    QTest::newRow("widest") << qint64(51206400) << side << true;
    QTest::newRow("wider than that") << qint64(51206401) << side << false;
    QTest::newRow("lowest") << side << qint64(914400) << true;
    QTest::newRow("lower than that") << side << qint64(914399) << false;
    QTest::newRow("tallest") << side << qint64(51206400) << true;
    QTest::newRow("taller than that") << side << qint64(51206401) << false;
}

void TestPptxReader::takesEverySlideSideTheFormatAllows()
{
    QFETCH(qint64, widthEmu);
    QFETCH(qint64, heightEmu);
    QFETCH(bool, bTaken);
    KParts parts = tinyDeck();
    parts["ppt/presentation.xml"] = presentation(TransitionalNamespaces, ThreeSlideIds,
        "<p:sldSz cx=\"" + QByteArray::number(widthEmu) + "\" cy=\"" + QByteArray::number(heightEmu) + "\"/>");
    const QString path = m_tempDir.filePath(QStringLiteral("sized.pptx"));
    QVERIFY(KDeckPackage::write(path, parts));
    KPptxDeck deck;
    QString error;
    QCOMPARE(KPptxReader::read(path, &deck, &error), bTaken);
    if (bTaken) {
        QCOMPARE(deck.slideWidthEmu, widthEmu);
        QCOMPARE(deck.slideHeightEmu, heightEmu);
    } else {
        QVERIFY2(error.contains(QStringLiteral("slide size %1 x %2 EMU is outside 914400 to 51206400 EMU per side")
                                    .arg(widthEmu)
                                    .arg(heightEmu)),
                 qPrintable(error));
    }
}

void TestPptxReader::readsWhatPicturesLose_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("slideRelationships");
    QTest::addColumn<QByteArray>("masterRelationships");
    QTest::addColumn<QByteArray>("notes");
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QString>("losses"); // dropped or unplaced link, transition sound, animation, linked picture
    QTest::addColumn<QString>("notesText");

    QTest::newRow("the families the text is drawn in")
        << shapes(shape("title", "<a:p>" + run("", "Heading") + "</a:p>")
                  + shape("", "<a:p>" + run("<a:latin typeface=\"+mn-lt\"/>", "Body") + run("<a:latin typeface=\"Arial\"/>", "12")
                              + run("<a:latin typeface=\"Arial\"/><a:ea typeface=\"MS Mincho\"/>", "日本")
                              + run("<a:latin typeface=\"Unseen\"/>", " ")
                              + run("<a:ea typeface=\"Times New Roman\"/>", "中文")
                              + run("", "مرحبا") + "</a:p>"))
        << QByteArray() << QByteArray() << QByteArray() << QStringList{"Heading Face", "Body Face", "Arial", "MS Mincho", "Body Script"}
        << "" << "";
    // Words whose shape takes its size from them are placed where the slide is drawn.
    QTest::newRow("a hyperlink on text")
        << shapes(shape("", "<a:p><a:r><a:rPr><a:hlinkClick r:id=\"rId3\"/></a:rPr><a:t>x</a:t></a:r></a:p>"))
        << relationship("rId3", "hyperlink", "https://example.org/", true) << QByteArray() << QByteArray()
        << QStringList{"Body Face"} << "" << "";
    QTest::newRow("a hyperlink on a shape that takes its size from its text")
        << shapes("<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"\"><a:hlinkClick r:id=\"rId3\"/></p:cNvPr><p:cNvSpPr/>"
                  "<p:nvPr/></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:p><a:r><a:t>x</a:t></a:r></a:p></p:txBody></p:sp>")
        << relationship("rId3", "hyperlink", "https://example.org/", true) << QByteArray() << QByteArray()
        << QStringList{"Body Face"} << "unplaced" << "";
    // Whether it can be drawn is LibreOffice's to judge; what came before the damage counts.
    QTest::newRow("a slide damaged after its hyperlink")
        << shapes(shape("", "<a:p><a:r><a:rPr><a:hlinkClick r:id=\"rId3\"/></a:rPr><a:t>x</a:t></a:r></a:p>")) + "<p:timing><broken"
        << relationship("rId3", "hyperlink", "https://example.org/", true) << QByteArray() << QByteArray()
        << QStringList{"Body Face"} << "" << "";
    QTest::newRow("a click that does nothing")
        << shapes("<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"\"><a:hlinkClick r:id=\"\" action=\"ppaction://noaction\"/>"
                  "</p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr/></p:sp>")
        << QByteArray() << QByteArray() << QByteArray() << QStringList() << "" << "";
    QTest::newRow("a transition and an animation")
        << shapes("") + "<p:transition><p:fade/></p:transition><p:timing><p:tnLst><p:par><p:cTn id=\"1\" nodeType=\"tmRoot\">"
                        "<p:childTnLst><p:par><p:cTn id=\"2\" presetClass=\"entr\" presetID=\"1\"/></p:par></p:childTnLst>"
                        "</p:cTn></p:par></p:tnLst></p:timing>"
        << QByteArray() << QByteArray() << QByteArray() << QStringList() << "animation" << "";
    QTest::newRow("a transition without effect, a timing without animation")
        << shapes("") + "<p:transition spd=\"slow\"/><p:timing><p:tnLst><p:par><p:cTn id=\"1\" nodeType=\"tmRoot\"/>"
                        "</p:par></p:tnLst></p:timing>"
        << QByteArray() << QByteArray() << QByteArray() << QStringList() << "" << "";
    QTest::newRow("a picture linked from the slide")
        << shapes("") << relationship("rId4", "image", "https://example.org/logo.png", true) << QByteArray()
        << QByteArray() << QStringList() << "linked" << "";
    QTest::newRow("a picture linked from the master")
        << shapes("") << QByteArray() << relationship("rId4", "image", "file:///C:/logo.png", true) << QByteArray()
        << QStringList() << "linked" << "";
    // Drawn blank as the converter gets no file, so it is a linked picture all the same.
    QTest::newRow("a local file without TargetMode")
        << shapes("") << relationship("rId4", "image", "file:///etc/logo.png") << QByteArray() << QByteArray()
        << QStringList() << "linked" << "";
    QTest::newRow("notes of paragraphs and line breaks")
        << shapes("") << QByteArray() << QByteArray()
        << shape("sldImg", "<a:p>" + run("", "not notes") + "</a:p>")
               + shape("body", "<a:p>" + run("", "One") + "<a:br/>" + run("", "two &amp; more") + "</a:p><a:p/><a:p>"
                                   + run("", "Три") + "</a:p><a:p/>")
        << QStringList() << "" << "One\vtwo & more\r\rТри";
    QTest::newRow("an empty notes page") << shapes("") << QByteArray() << QByteArray() << shape("body", "<a:p/>")
                                         << QStringList() << "" << "";
}

void TestPptxReader::readsWhatPicturesLose()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, slideRelationships);
    QFETCH(QByteArray, masterRelationships);
    QFETCH(QByteArray, notes);
    QFETCH(QStringList, fonts);
    QFETCH(QString, losses);
    QFETCH(QString, notesText);
    const QString path = m_tempDir.filePath(QStringLiteral("losses.pptx"));
    QVERIFY(KDeckPackage::write(path, deckWithFirstSlide(content, slideRelationships, masterRelationships, notes)));
    KPptxDeck deck;
    QString error;
    QVERIFY2(KPptxReader::read(path, &deck, &error), qPrintable(error));
    // Checked before first() is called. A failed QCOMPARE returns from the test, so first() is not
    // reached with an empty list.
    QCOMPARE(deck.slides.size(), 3);
    // The slide that deckWithFirstSlide() filled; the other two are the plain ones of the tiny
    // deck.
    const KPptxSlide &slide = deck.slides.first();
    QCOMPARE(slide.requestedFonts, fonts);
    // Each flag is compared with whether its word occurs in losses, so a loss that is reported
    // without being expected fails just as a missing one does. The match is by substring, so a new
    // loss word must not be contained in another one.
    QCOMPARE(slide.bDroppedLink, losses.contains(QLatin1String("dropped")));
    QCOMPARE(slide.bUnplacedLink, losses.contains(QLatin1String("unplaced")));
    QCOMPARE(slide.bTransitionSound, losses.contains(QLatin1String("sound")));
    QCOMPARE(slide.bAnimation, losses.contains(QLatin1String("animation")));
    QCOMPARE(slide.bLinkedPicture, losses.contains(QLatin1String("linked")));
    QCOMPARE(slide.strNotes, notesText);
    // The replaced first slide carries no show attribute, and a missing attribute means shown.
    QVERIFY(!slide.bHidden);
}

void TestPptxReader::findsPicturesThatNameTheOutside_data()
{
    QTest::addColumn<QByteArray>("picture"); // the part the slide's picture relationship names
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("eps"); // drawn blank by the converter
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">";
    QTest::newRow("href to a local file") << svg + "<image href=\"file:///home/me/secret.png\"/></svg>" << true << false;
    QTest::newRow("xlink:href climbing out") << svg + "<image xlink:href=\"../../../../home/me/secret.png\"/></svg>" << true << false;
    QTest::newRow("CSS url() in a style attribute")
        << svg + "<rect style=\"fill:url( 'http://example.org/p.svg#g' )\"/></svg>" << true << false;
    QTest::newRow("CSS @import in a style sheet") << svg + "<style>@import \"/etc/x.css\";</style></svg>" << true << false;
    QTest::newRow("an escape in a style sheet") << svg + "<style>rect { fill: u\\72l(/x) }</style></svg>" << true << false;
    QTest::newRow("a nested SVG as a data URL")
        << svg + "<image href=\"data:image/svg+xml;base64,PHN2Zy8+\"/></svg>" << true << false;
    QTest::newRow("an outside entity") << "<!DOCTYPE svg [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + svg + "<text>&x;</text></svg>"
                                       << true << false;
    QTest::newRow("a style sheet instruction") << "<?xml-stylesheet href=\"http://example.org/s.css\"?>" + svg + "</svg>" << true << false;
    QTest::newRow("HREF in capitals") << svg + "<image HREF=\"FILE:///home/me/secret.png\"/></svg>" << true << false;
    QTest::newRow("SRC in mixed letters") << svg + "<image Src=\"File:///home/me/secret.png\"/></svg>" << true << false;
    QTest::newRow("CSS URL() in capitals") << svg + "<rect style=\"fill:URL(HTTP://example.org/p.svg#g)\"/></svg>" << true << false;
    QTest::newRow("CSS @IMPORT in capitals") << svg + "<STYLE>@IMPORT \"/etc/x.css\";</STYLE></svg>" << true << false;
    QTest::newRow("a style sheet instruction in capitals")
        << "<?XML-STYLESHEET href=\"http://example.org/s.css\"?>" + svg + "</svg>" << true << false;
    QTest::newRow("a nested SVG as a data URL in capitals")
        << svg + "<image href=\"DATA:IMAGE/SVG+XML;base64,PHN2Zy8+\"/></svg>" << true << false;
    QTest::newRow("compressed, not looked into") << QByteArray("\x1f\x8b\x08\0\0\0\0\0", 8) << true << false;
    QTest::newRow("damaged") << svg + "<image href=\"file:///x.png\"" << true << false;
    QTest::newRow("references inside the picture")
        << svg + "<defs><linearGradient id=\"g\"/></defs><rect style=\"fill:url(#g)\"/><use xlink:href=\"#g\"/>"
                 "<image href=\"data:image/png;base64,iVBORw0KGgo=\"/></svg>" << false << false;
    QTest::newRow("a raster picture as a data URL in capitals")
        << svg + "<image href=\"DATA:IMAGE/PNG;base64,iVBORw0KGgo=\"/></svg>" << false << false;
    QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, '\0') << false << false;
    const QByteArray eps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n%%EndComments\n0 0 moveto\n";
    QTest::newRow("an EPS") << eps << false << true;
    QTest::newRow("an EPS with lines of preview")
        << eps.left(eps.indexOf("%%EndComments")) + "%%BeginPreview: 1 1 1 1\n% 80\n%%EndPreview\n" << false << false;
    // The binary form: PostScript, WMF and TIFF, each as an offset and a length.
    const auto binaryEps = [](quint32 wmfLength, quint32 tiffLength) {
        QByteArray header("\xC5\xD0\xD3\xC6", 4);
        for (const quint32 field : {quint32(30), quint32(100), quint32(130), wmfLength, quint32(130), tiffLength}) {
            header.append(char(field & 0xff)).append(char((field >> 8) & 0xff));
            header.append(char((field >> 16) & 0xff)).append(char(field >> 24));
        }
        return header + QByteArray("\xff\xff", 2) + QByteArray(100, ' ');
    };
    QTest::newRow("a binary EPS without a preview") << binaryEps(0, 0) << false << true;
    QTest::newRow("a binary EPS with a TIFF preview") << binaryEps(0, 64) << false << false;
    QTest::newRow("a binary EPS with a WMF preview") << binaryEps(64, 0) << false << false;
}

// Pictures inside the deck that name a file or an address are drawn without it (the
// converter gets the picture without the reference), and the report says so for the slide;
// so it does for a picture in PostScript, which the converter draws blank.
void TestPptxReader::findsPicturesThatNameTheOutside()
{
    QFETCH(QByteArray, picture);
    QFETCH(bool, linked);
    QFETCH(bool, eps);
    KParts parts = deckWithFirstSlide(shapes(""), relationship("rId4", "image", "../media/image1.svg"), QByteArray(),
                                      QByteArray());
    parts.insert(QStringLiteral("ppt/media/image1.svg"), picture);
    const QString path = m_tempDir.filePath(QStringLiteral("svg.pptx"));
    QVERIFY(KDeckPackage::write(path, parts));
    KPptxDeck deck;
    QString error;
    QVERIFY2(KPptxReader::read(path, &deck, &error), qPrintable(error));
    QCOMPARE(deck.slides.first().bLinkedPicture, linked);
    QCOMPARE(deck.slides.first().bEpsPicture, eps);
    QVERIFY(!deck.slides.at(1).bLinkedPicture);
    QVERIFY(!deck.slides.at(1).bEpsPicture);
}

void TestPptxReader::readsShowOfSlide_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("slideRelationships");
    QTest::addColumn<QString>("transition");
    QTest::addColumn<QStringList>("links");
    // approximated, dropped link, sound, missing slide, malformed, credentials, controls, fields
    QTest::addColumn<QString>("losses");

    const QByteArray p14 = "xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\"";
    const QByteArray mc = "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"";
    QTest::newRow("no transition") << shapes("") << QByteArray() << "none 0 ms" << QStringList() << "";
    QTest::newRow("an effect with its direction, speed and timings")
        << shapes("") + "<p:transition spd=\"med\" advClick=\"0\" advTm=\"2000\"><p:push dir=\"u\"/></p:transition>"
        << QByteArray() << "push dir=u 750 ms, no click, after 2000 ms" << QStringList() << "";
    QTest::newRow("defaults written out and values unknown")
        << shapes("") + "<p:transition spd=\"slow\"><p:split orient=\"horz\" dir=\"sideways\"/></p:transition>"
        << QByteArray() << "split 1000 ms" << QStringList() << "";
    QTest::newRow("a timing alone, with a sound")
        << shapes("") + "<p:transition advTm=\"0\"><p:sndAc><p:endSnd/></p:sndAc></p:transition>" << QByteArray()
        << "none 0 ms, after 0 ms" << QStringList() << "sound";
    QTest::newRow("an exact duration of a standard effect")
        << shapes("") + "<mc:AlternateContent " + mc + "><mc:Choice " + p14 + " Requires=\"p14\">"
               "<p:transition spd=\"slow\" p14:dur=\"1600\" advTm=\"500\"><p:wipe dir=\"d\"/></p:transition></mc:Choice>"
               "<mc:Fallback><p:transition spd=\"slow\" advTm=\"500\"><p:wipe dir=\"d\"/></p:transition></mc:Fallback>"
               "</mc:AlternateContent>"
        << QByteArray() << "wipe dir=d 1600 ms, after 500 ms" << QStringList() << "";
    QTest::newRow("a newer effect becomes its fallback")
        << shapes("") + "<mc:AlternateContent " + mc + "><mc:Choice " + p14 + " Requires=\"p14\">"
               "<p:transition spd=\"slow\" p14:dur=\"2000\"><p14:vortex dir=\"r\"/></p:transition></mc:Choice>"
               "<mc:Fallback><p:transition spd=\"slow\"><p:cover dir=\"rd\"/></p:transition></mc:Fallback>"
               "</mc:AlternateContent>"
        << QByteArray() << "cover dir=rd 2000 ms" << QStringList() << "approximated";
    QTest::newRow("a newer effect without fallback fades")
        << shapes("") + "<mc:AlternateContent " + mc + "><mc:Choice " + p14 + " Requires=\"p14\">"
               "<p:transition><p14:prism/></p:transition></mc:Choice></mc:AlternateContent>"
        << QByteArray() << "fade 0 ms" << QStringList() << "approximated";

    QTest::newRow("web, mail and slide links of a shape and its text, each once")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", "<a:hlinkClick r:id=\"rId4\"/>")
                  + placedShape("<a:hlinkHover r:id=\"rId5\" action=\"ppaction://hlinksldjump\"/>", ""))
        << relationship("rId3", "hyperlink", "https://example.org/a?b=1&amp;c", true)
               + relationship("rId4", "hyperlink", "mailto:someone@example.org", true)
               + relationship("rId5", "slide", "slide1.xml")
        << "none 0 ms"
        << QStringList{"100,200 300x400 open https://example.org/a?b=1&c",
                       "100,200 300x400 open mailto:someone@example.org text", "100,200 300x400 slide 2 hover"}
        << "";
    QTest::newRow("navigation buttons")
        << shapes(placedShape("<a:hlinkClick r:id=\"\" action=\"ppaction://hlinkshowjump?jump=nextslide\"/>", "")
                  + placedShape("<a:hlinkClick r:id=\"\" action=\"ppaction://hlinkshowjump?jump=previousslide\"/>"
                                "<a:hlinkHover r:id=\"\" action=\"ppaction://hlinkshowjump?jump=endshow\"/>", "",
                                "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"10\" cy=\"10\"/>")
                  + placedShape("<a:hlinkClick action=\"ppaction://hlinkshowjump?jump=firstslide\"/>"
                                "<a:hlinkHover action=\"ppaction://hlinkshowjump?jump=lastslide\"/>", ""))
        << QByteArray() << "none 0 ms"
        << QStringList{"100,200 300x400 next", "0,0 10x10 previous", "0,0 10x10 end hover", "100,200 300x400 first",
                       "100,200 300x400 last hover"}
        << "";
    QTest::newRow("files, programs, macros and pages elsewhere are dropped")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", "<a:hlinkClick r:id=\"\" action=\"ppaction://macro?name=Run\"/>")
                  + placedShape("<a:hlinkClick r:id=\"rId4\" action=\"ppaction://program\"/>",
                                "<a:hlinkClick r:id=\"rId5\" action=\"ppaction://hlinkfile\"/>")
                  + placedShape("<a:hlinkHover r:id=\"rId6\"/>", "<a:hlinkMouseOver r:id=\"rId7\"/>"))
        << relationship("rId3", "hyperlink", "file:///etc/passwd", true)
               + relationship("rId4", "hyperlink", "calc.exe", true)
               + relationship("rId5", "hyperlink", "other.pptx", true)
               + relationship("rId6", "hyperlink", "javascript:alert(1)", true)
               + relationship("rId7", "hyperlink", "#_ftn1")
        << "none 0 ms" << QStringList() << "dropped";
    QTest::newRow("schemes and actions in any letters")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", "<a:hlinkClick r:id=\"rId4\"/>")
                  + placedShape("<a:hlinkClick r:id=\"rId5\" action=\"PPACTION://HLINKSLDJUMP\"/>",
                                "<a:hlinkClick r:id=\"\" action=\"PPAction://HLinkShowJump?Jump=NextSlide\"/>")
                  + placedShape("<a:hlinkClick r:id=\"\" action=\"PPACTION://NOACTION\"/>", ""))
        << relationship("rId3", "hyperlink", "HTTPS://example.org/", true)
               + relationship("rId4", "hyperlink", "MailTo:someone@example.org", true)
               + relationship("rId5", "slide", "slide1.xml")
        << "none 0 ms"
        << QStringList{"100,200 300x400 open HTTPS://example.org/", "100,200 300x400 open MailTo:someone@example.org text",
                       "100,200 300x400 slide 2", "100,200 300x400 next text"}
        << "";
    QTest::newRow("files and scripts in capitals are dropped")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", "<a:hlinkClick r:id=\"rId4\"/>")
                  + placedShape("<a:hlinkClick r:id=\"\" action=\"PPACTION://MACRO?NAME=Run\"/>", ""))
        << relationship("rId3", "hyperlink", "FILE:///etc/passwd", true)
               + relationship("rId4", "hyperlink", "JavaScript:alert(1)", true)
        << "none 0 ms" << QStringList() << "dropped";
    QTest::newRow("long web addresses, and spaces around one, are kept")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", "<a:hlinkClick r:id=\"rId4\"/>"))
        << relationship("rId3", "hyperlink", "https://example.org/" + QByteArray(3000, 'a'), true)
               + relationship("rId4", "hyperlink", " https://example.org/b ", true)
        << "none 0 ms"
        << QStringList{"100,200 300x400 open https://example.org/" + QString(3000, QLatin1Char('a')),
                       "100,200 300x400 open https://example.org/b text"}
        << "";
    QTest::newRow("mail links keep only the fields that write a mail")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", ""))
        << relationship("rId3", "hyperlink", "mailto:a@example.org?subject=Hi&amp;ATTACH=/etc/passwd&amp;body=x", true)
        << "none 0 ms" << QStringList{"100,200 300x400 open mailto:a@example.org?subject=Hi&body=x"} << "fields";
    QTest::newRow("web links with a user name or password are dropped")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", "<a:hlinkClick r:id=\"rId4\"/>"))
        << relationship("rId3", "hyperlink", "http://user:secret@example.org/", true)
               + relationship("rId4", "hyperlink", "HTTPS://user@example.org/", true)
        << "none 0 ms" << QStringList() << "credentials";
    QTest::newRow("links with line breaks are dropped")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", "<a:hlinkClick r:id=\"rId4\"/>"))
        << relationship("rId3", "hyperlink", "http://example.org/a&#13;&#10;b", true)
               + relationship("rId4", "hyperlink", "mailto:a@example.org?subject=x%0D%0ABcc:b@example.org", true)
        << "none 0 ms" << QStringList() << "controls";
    QTest::newRow("web and mail addresses no program can open are dropped")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", "<a:hlinkClick r:id=\"rId4\"/>"))
        << relationship("rId3", "hyperlink", "https://exa mple.org/", true) + relationship("rId4", "hyperlink", "mailto:", true)
        << "none 0 ms" << QStringList() << "malformed";
    QTest::newRow("a jump to a slide that is not there is dropped")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\" action=\"ppaction://hlinksldjump\"/>", ""))
        << relationship("rId3", "slide", "slide99.xml") << "none 0 ms" << QStringList() << "missing slide";
    QTest::newRow("a link in groups, scaled and moved with them")
        << shapes("<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"5\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
                  "<p:grpSpPr><a:xfrm><a:off x=\"1000\" y=\"2000\"/><a:ext cx=\"600\" cy=\"800\"/>"
                  "<a:chOff x=\"100\" y=\"200\"/><a:chExt cx=\"300\" cy=\"400\"/></a:xfrm></p:grpSpPr>"
                  + placedShape("<a:hlinkClick r:id=\"rId3\"/>", "")
                  + "</p:grpSp>" + placedShape("", "<a:hlinkClick r:id=\"rId3\"/>", "<a:off x=\"7\" y=\"8\"/><a:ext cx=\"9\" cy=\"10\"/>"))
        << relationship("rId3", "hyperlink", "http://example.org/", true) << "none 0 ms"
        << QStringList{"1000,2000 600x800 open http://example.org/", "7,8 9x10 open http://example.org/ text"} << "";
    // A turned shape is clicked where it is drawn; its text's links are placed by the drawing.
    QTest::newRow("links of turned shapes cover their turned bounds")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", "", "<a:off x=\"100\" y=\"200\"/><a:ext cx=\"300\" cy=\"400\"/>",
                              " rot=\"5400000\"")
                  + placedShape("<a:hlinkClick r:id=\"rId3\"/>", "<a:hlinkClick r:id=\"rId3\"/>",
                                "<a:off x=\"100\" y=\"200\"/><a:ext cx=\"300\" cy=\"400\"/>", " rot=\"2700000\"")
                  + placedShape("<a:hlinkClick r:id=\"rId3\"/>", "", "<a:off x=\"100\" y=\"200\"/><a:ext cx=\"300\" cy=\"400\"/>",
                                " rot=\"21600000\""))
        << relationship("rId3", "hyperlink", "http://example.org/", true) << "none 0 ms"
        << QStringList{"50,250 400x300 open http://example.org/", "3,153 495x495 open http://example.org/",
                       "3,153 495x495 open http://example.org/ text", "100,200 300x400 open http://example.org/"}
        << "";
    // Sizes the integers cannot hold once turned or scaled stay far off the slide.
    QTest::newRow("links of shapes far larger than any slide")
        << shapes(placedShape("<a:hlinkClick r:id=\"rId3\"/>", "",
                              "<a:off x=\"9000000000000000000\" y=\"0\"/><a:ext cx=\"9000000000000000000\" cy=\"400\"/>",
                              " rot=\"2700000\"")
                  + "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"5\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
                    "<p:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"9000000000000000000\" cy=\"800\"/>"
                    "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"1\" cy=\"400\"/></a:xfrm></p:grpSpPr>"
                  + placedShape("<a:hlinkClick r:id=\"rId3\"/>", "") + "</p:grpSp>")
        << relationship("rId3", "hyperlink", "http://example.org/", true) << "none 0 ms"
        << QStringList{"1000000000000000,-1000000000000000 1000000000000000x1000000000000000 open http://example.org/",
                       "1000000000000000,400 1000000000000000x800 open http://example.org/"}
        << "";
    QTest::newRow("words whose shape takes its size from them")
        << shapes("<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr/><p:txBody>"
                  "<a:bodyPr/><a:p><a:r><a:rPr><a:hlinkClick r:id=\"rId3\"/></a:rPr><a:t>x</a:t></a:r></a:p></p:txBody></p:sp>")
        << relationship("rId3", "hyperlink", "http://example.org/", true) << "none 0 ms"
        << QStringList{"0,0 0x0 open http://example.org/ text"} << "";
}

void TestPptxReader::readsShowOfSlide()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, slideRelationships);
    QFETCH(QString, transition);
    QFETCH(QStringList, links);
    QFETCH(QString, losses);
    const QString path = m_tempDir.filePath(QStringLiteral("show.pptx"));
    QVERIFY(KDeckPackage::write(path, deckWithFirstSlide(content, slideRelationships, QByteArray(), QByteArray())));
    KPptxDeck deck;
    QString error;
    QVERIFY2(KPptxReader::read(path, &deck, &error), qPrintable(error));
    const KPptxSlide &slide = deck.slides.first();
    QCOMPARE(describe(slide.transition), transition);
    QStringList found;
    for (const KPptxLink &link : slide.links)
        found.append(describe(link));
    QCOMPARE(found, links);
    QCOMPARE(slide.bApproximatedTransition, losses.contains(QLatin1String("approximated")));
    QCOMPARE(slide.bDroppedLink, losses.contains(QLatin1String("dropped")));
    QCOMPARE(slide.bTransitionSound, losses.contains(QLatin1String("sound")));
    QCOMPARE(slide.bJumpToMissingSlide, losses.contains(QLatin1String("missing slide")));
    QCOMPARE(slide.bMalformedAddress, losses.contains(QLatin1String("malformed")));
    QCOMPARE(slide.bAddressWithCredentials, losses.contains(QLatin1String("credentials")));
    QCOMPARE(slide.bAddressWithControls, losses.contains(QLatin1String("controls")));
    QCOMPARE(slide.bMailFieldsDropped, losses.contains(QLatin1String("fields")));
}

// A placeholder without coordinates takes its place from the matching placeholder of the layout
// or, failing that, of the master. The test links four such placeholders to the same address, so
// only the places tell the results apart.
void TestPptxReader::placesPlaceholderLinksAsTheirLayout()
{
    // Takes the placeholder element, the position and the link in that order; any of them may be
    // empty. An empty position leaves spPr empty, which is what sends the reader on to the layout.
    const auto placeholder = [](const QByteArray &ph, const QByteArray &xfrm, const QByteArray &link) {
        return "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"\">" + link + "</p:cNvPr><p:cNvSpPr/><p:nvPr>" + ph
            + "</p:nvPr></p:nvSpPr><p:spPr>" + xfrm + "</p:spPr></p:sp>";
    };
    const QByteArray link = "<a:hlinkClick r:id=\"rId3\"/>";
    // Only x differs between the uses, 100 and 200 in the layout and 300 in the master, so the x
    // of a result names the placeholder that it came from.
    const auto xfrm = [](int x) {
        return "<a:xfrm><a:off x=\"" + QByteArray::number(x) + "\" y=\"2\"/><a:ext cx=\"30\" cy=\"40\"/></a:xfrm>";
    };
    // The shapes stand in another order than their counterparts in the layout, so matching by
    // position in the list would give the wrong places. The one of type "pic" with index 9 has no
    // counterpart at all.
    KParts parts = deckWithFirstSlide(
        shapes(placeholder("<p:ph idx=\"1\"/>", "", link) + placeholder("<p:ph type=\"title\"/>", "", link)
               + placeholder("<p:ph type=\"body\" idx=\"7\"/>", "", link)
               + placeholder("<p:ph type=\"pic\" idx=\"9\"/>", "", link)),
        relationship("rId3", "hyperlink", "https://example.org/", true), QByteArray(), QByteArray());
    // The second argument is the place. The body placeholder with index 7 is there but has none,
    // so the search must not stop at the first match and has to go on to the master.
    parts["ppt/slideLayouts/slideLayout1.xml"] = "<p:sldLayout " + SlideNamespaces + "><p:cSld><p:spTree>"
        + placeholder("<p:ph type=\"title\"/>", xfrm(100), "") + placeholder("<p:ph idx=\"1\"/>", xfrm(200), "")
        + placeholder("<p:ph type=\"body\" idx=\"7\"/>", "", "") + "</p:spTree></p:cSld></p:sldLayout>";
    // The master's body placeholder has index 1, not 7, so it can be found for the slide's third
    // shape only by its type.
    parts["ppt/slideMasters/slideMaster1.xml"] = "<p:sldMaster " + SlideNamespaces + "><p:cSld><p:spTree>"
        + placeholder("<p:ph type=\"body\" idx=\"1\"/>", xfrm(300), "") + "</p:spTree></p:cSld></p:sldMaster>";
    const QString path = m_tempDir.filePath(QStringLiteral("placeholders.pptx"));
    QVERIFY(KDeckPackage::write(path, parts));
    KPptxDeck deck;
    QString error;
    QVERIFY2(KPptxReader::read(path, &deck, &error), qPrintable(error));
    QStringList found;
    for (const KPptxLink &kept : deck.slides.first().links)
        found.append(describe(kept));
    // By index, by type, through a layout placeholder without a place to the master's;
    // one that nothing places is dropped, and said to be.
    QCOMPARE(found, (QStringList{"200,2 30x40 open https://example.org/", "100,2 30x40 open https://example.org/",
                                 "300,2 30x40 open https://example.org/"}));
    QVERIFY(deck.slides.first().bUnplacedLink);
    // The address was acceptable and only the place was missing, so the two kinds of loss must not
    // be mixed up.
    QVERIFY(!deck.slides.first().bDroppedLink);
}

// Reads what belongs to the deck as a whole: the sections from the presentation part, the show
// settings from a part related to it, and the properties from a part related to the package. The
// parts are all optional, as the tiny deck reads without them.
void TestPptxReader::readsPresentationState()
{
    KParts parts = tinyDeck();
    // The size argument is used to bring in the extension list too. It carries its own notesSz so
    // that the element comes before extLst, and the one appended by presentation() is then
    // surplus.
    parts["ppt/presentation.xml"] = presentation(
        TransitionalNamespaces, ThreeSlideIds,
        "<p:sldSz cx=\"9144000\" cy=\"5143500\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/><p:extLst>"
        "<p:ext uri=\"{521415D9-36F7-43E2-AB2F-B90AF26B5E84}\"><p14:sectionLst "
        "xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\">"
        "<p14:section name=\"Intro &amp; more\" id=\"{1}\"><p14:sldIdLst><p14:sldId id=\"256\"/></p14:sldIdLst></p14:section>"
        "<p14:section name=\"Empty\" id=\"{2}\"><p14:sldIdLst/></p14:section>"
        "<p14:section name=\"Rest\" id=\"{3}\"><p14:sldIdLst><p14:sldId id=\"257\"/><p14:sldId id=\"258\"/>"
        "</p14:sldIdLst></p14:section></p14:sectionLst></p:ext></p:extLst>");
    // Takes away the notesSz that presentation() appended. The pattern includes the closing root
    // tag, so the first notesSz, followed by extLst, is left alone. If the text of presentation()
    // changes, this has to change with it, as replace() does nothing when it finds no match.
    parts["ppt/presentation.xml"].replace("<p:notesSz cx=\"6858000\" cy=\"9144000\"/></p:presentation>", "</p:presentation>");
    // Put in before the closing tag, with an id that presentationRelationships() does not use.
    parts["ppt/_rels/presentation.xml.rels"].replace(
        "</Relationships>", relationship("rId20", "presProps", "presProps.xml") + "</Relationships>");
    parts["ppt/presProps.xml"] = "<p:presentationPr " + TransitionalNamespaces
        + "><p:showPr loop=\"1\" useTimings=\"0\"><p:kiosk restart=\"300000\"/><p:sldAll/></p:showPr></p:presentationPr>";
    // This type belongs to the package namespace and not to the officeDocument one, so
    // relationship() with its fixed prefix cannot build it.
    parts["_rels/.rels"].replace("</Relationships>",
                                 "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
                                 "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/></Relationships>");
    // The first six entries come back in the expected properties. The three after the language are
    // there to show that elements without a counterpart do not disturb the reading.
    parts["docProps/core.xml"] =
        "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Über uns</dc:title><dc:subject>S</dc:subject>"
        "<dc:creator>A. Author</dc:creator><cp:keywords>k1, k2</cp:keywords><cp:category>C</cp:category>"
        "<dc:language>de-DE</dc:language><dc:description>not kept</dc:description>"
        "<cp:lastModifiedBy>not kept</cp:lastModifiedBy><cp:revision>7</cp:revision></cp:coreProperties>";
    const QString path = m_tempDir.filePath(QStringLiteral("state.pptx"));
    QVERIFY(KDeckPackage::write(path, parts));
    KPptxDeck deck;
    QString error;
    QVERIFY2(KPptxReader::read(path, &deck, &error), qPrintable(error));
    // The counts are the slides listed in each section, 1 + 0 + 2 = 3 for the whole deck. The
    // empty section must be kept, and the ampersand in the first name arrives unescaped.
    QCOMPARE(deck.presentation.sections,
             (QVector<KPptxSection>{{"Intro & more", 1}, {"Empty", 0}, {"Rest", 2}}));
    // Starts from a default show and sets only what presProps.xml asks for: the kiosk kind,
    // loop="1" and useTimings="0".
    KPptxSlideShow kiosk;
    kiosk.kind = KPptxSlideShow::Kiosk;
    kiosk.bLoop = true;
    kiosk.bUseTimings = false;
    QVERIFY(deck.presentation.slideShow == kiosk);
    // The values follow the member order: title, subject, author, keywords, category, language.
    // The title has a letter outside ASCII, so the encoding is tested along the way.
    QVERIFY(deck.presentation.properties
            == (KPptxProperties{QStringLiteral("Über uns"), QStringLiteral("S"), QStringLiteral("A. Author"),
                                QStringLiteral("k1, k2"), QStringLiteral("C"), QStringLiteral("de-DE")}));
}

// Reasons are matched as parts of the error text, so a row gives just enough to tell its cause
// from the others. Where the part at fault matters, the reason includes its name.
void TestPptxReader::refusesDamagedPackage_data()
{
    // One part of the tiny deck replaced; a null content removes the part.
    QTest::addColumn<QString>("part");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no content types") << "[Content_Types].xml" << QByteArray() << "[Content_Types].xml is missing";
    QTest::newRow("no package relationships") << "_rels/.rels" << QByteArray() << "_rels/.rels is missing";
    // Unlike the row before, the part exists and is well formed but says nothing about a
    // presentation, so the error has to be a different one.
    QTest::newRow("no officeDocument relationship")
        << "_rels/.rels" << QByteArray("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>")
        << "has no presentation part";
    // The relationships still lead to ppt/presentation.xml. Only the declared type is wrong, and
    // that alone must be enough to refuse the file.
    QTest::newRow("main part is a text document")
        << "[Content_Types].xml" << contentTypes("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml")
        << "is not a presentation";
    QTest::newRow("presentation part missing") << "ppt/presentation.xml" << QByteArray() << "ppt/presentation.xml is missing";
    QTest::newRow("presentation part not XML") << "ppt/presentation.xml" << QByteArray("\x01\x02garbage") << "ppt/presentation.xml is damaged";
    // The first 300 bytes reach past the slide ids but not to the closing root tag. A reader that
    // stopped once it had the ids would not notice the damage.
    QTest::newRow("presentation part cut short")
        << "ppt/presentation.xml" << presentation(TransitionalNamespaces, ThreeSlideIds, QByteArray()).left(300)
        << "ppt/presentation.xml is damaged";
    QTest::newRow("no slide size")
        << "ppt/presentation.xml" << presentation(TransitionalNamespaces, ThreeSlideIds, QByteArray()) << "has no slide size";
    // A size that is no number gets its own message, apart from one that is a number outside the
    // range, since only the latter can be quoted back.
    QTest::newRow("slide size not a number")
        << "ppt/presentation.xml" << presentation(TransitionalNamespaces, ThreeSlideIds, "<p:sldSz cx=\"wide\" cy=\"5143500\"/>")
        << "slide size in ppt/presentation.xml is not valid";
    // 914399 is one below the smallest side of 914400 EMU, so this row tests the boundary itself
    // and would pass wrongly with a comparison that is off by one.
    QTest::newRow("slide narrower than the format allows")
        << "ppt/presentation.xml" << presentation(TransitionalNamespaces, ThreeSlideIds, "<p:sldSz cx=\"914399\" cy=\"5143500\"/>")
        << "slide size 914399 x 5143500 EMU is outside 914400 to 51206400 EMU per side";
    QTest::newRow("slide higher than the format allows")
        << "ppt/presentation.xml" << presentation(TransitionalNamespaces, ThreeSlideIds, "<p:sldSz cx=\"9144000\" cy=\"60000000\"/>")
        << "slide size 9144000 x 60000000 EMU is outside";
    QTest::newRow("slide of no size")
        << "ppt/presentation.xml" << presentation(TransitionalNamespaces, ThreeSlideIds, "<p:sldSz cx=\"0\" cy=\"0\"/>")
        << "slide size 0 x 0 EMU is outside";
    QTest::newRow("root is not a presentation")
        << "ppt/presentation.xml" << QByteArray("<document/>") << "ppt/presentation.xml is not a presentation";
    // The tiny deck has three slides and rId99 is not among the relationships, so the fourth entry
    // is the one at fault. The error counts from 1.
    QTest::newRow("slide id without relationship")
        << "ppt/presentation.xml"
        << presentation(TransitionalNamespaces, ThreeSlideIds + "<p:sldId id=\"259\" r:id=\"rId99\"/>", "<p:sldSz cx=\"9144000\" cy=\"5143500\"/>")
        << "slide 4 names no slide part";
    QTest::newRow("presentation relationships missing") << "ppt/_rels/presentation.xml.rels" << QByteArray() << "presentation.xml.rels is missing";
    QTest::newRow("slide part missing") << "ppt/slides/slide1.xml" << QByteArray() << "ppt/slides/slide1.xml is missing";
    // Entities that expand without end, or that name a file, never reach a parser.
    QTest::newRow("slide with a document type")
        << "ppt/slides/slide1.xml"
        << QByteArray("<!DOCTYPE p:sld [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>")
               + slide(TransitionalNamespaces, QByteArray()).mid(56).replace("<p:spTree/>", "<p:spTree>&b;</p:spTree>")
        << "ppt/slides/slide1.xml is damaged (line 1: it declares a document type (DOCTYPE), which no deck has)";
    QTest::newRow("relationships with an outside entity")
        << "ppt/_rels/presentation.xml.rels"
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>")
               + presentationRelationships("http://schemas.openxmlformats.org/officeDocument/2006/relationships")
        << "presentation.xml.rels is damaged (line 1: it declares a document type";
    // Well formed and named by the slide list, but with another root element. The name and the
    // relationship type of a part are not taken as proof of what it is.
    QTest::newRow("slide part not a slide") << "ppt/slides/slide2.xml" << QByteArray("<p:sldLayout " + TransitionalNamespaces + "/>")
                                            << "ppt/slides/slide2.xml is not a slide";
}

void TestPptxReader::refusesDamagedPackage()
{
    QFETCH(QString, part);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    KParts parts = tinyDeck();
    // A misspelt part name in a row would otherwise remove nothing or add a part nobody reads, and
    // the test would then fail for a misleading reason.
    QVERIFY(parts.contains(part));
    // isNull() and not isEmpty(): only a null array removes the part, so a row could still ask for
    // a part that exists with no bytes in it.
    if (content.isNull())
        parts.remove(part);
    else
        parts[part] = content;
    const QString path = m_tempDir.filePath(QStringLiteral("damaged.pptx"));
    QVERIFY(KDeckPackage::write(path, parts));
    KPptxDeck deck;
    // A value no real deck has, to see whether read() leaves the caller's deck alone when it
    // fails. The checks after the call expect the 1 to be still there and no slides to have been
    // added.
    deck.slideWidthEmu = 1;
    QString error;
    QVERIFY(!KPptxReader::read(path, &deck, &error));
    // The message has to name the file the way the platform writes paths as well as the reason,
    // since it is meant to be shown to a user.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.contains(reason), qPrintable(error));
    QCOMPARE(deck.slideWidthEmu, qint64(1));
    QVERIFY(deck.slides.isEmpty());
}

void TestPptxReader::refusesOtherFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The damaged rows are cut or altered copies of a real package, so they are right up to the
    // one fault that each is about.
    QByteArray good;
    {
        const QString path = m_tempDir.filePath(QStringLiteral("good.pptx"));
        QVERIFY(KDeckPackage::write(path, tinyDeck()));
        good = readFile(path);
    }
    // The index is 30 + 19 + 10 = 59, in the data of the entry and past its name. This counts on
    // [Content_Types].xml being the first entry with no extra field after its name; with another
    // order the error would name another part.
    QByteArray badCrc = good;
    // Flip a byte of the first entry's data, after its 30-byte local header and its name.
    badCrc[30 + int(qstrlen("[Content_Types].xml")) + 10] = 'Z';
    QTest::newRow("empty file") << QByteArray("") << "it is not a zip package";
    QTest::newRow("text file") << QByteArray("just some text\n") << "it is not a zip package";
    // The eight bytes are the signature of the OLE container. The explicit length of 504 zeros
    // brings the file to 512 bytes.
    QTest::newRow("encrypted package")
        << QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8) + QByteArray(504, '\0') << "encrypted or in the old binary format";
    QTest::newRow("cut in half") << good.left(good.size() / 2) << "truncated or damaged";
    // The end record of a zip file is at least 22 bytes long, so without the last 10 it is
    // incomplete although all the parts are still there. The row before loses entries as well.
    QTest::newRow("end of central directory lost") << good.left(good.size() - 10) << "truncated or damaged";
    QTest::newRow("checksum mismatch") << badCrc << "[Content_Types].xml cannot be read";
}

void TestPptxReader::refusesOtherFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = m_tempDir.filePath(QStringLiteral("other.pptx"));
    QVERIFY(writeFile(path, content));
    KPptxDeck deck;
    QString error;
    QVERIFY(!KPptxReader::read(path, &deck, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.contains(reason), qPrintable(error));

    // The cases below do not depend on the row and are simply repeated with each one.
    QVERIFY(!KPptxReader::read(m_tempDir.filePath(QStringLiteral("missing.pptx")), &deck, &error));
    QVERIFY2(error.contains(QStringLiteral("missing.pptx: the file does not exist")), qPrintable(error));
    // A caller may pass no error string, so a failure with a null pointer there must still return
    // false and not write through it. The path is the temporary folder itself.
    QVERIFY(!KPptxReader::read(m_tempDir.path(), &deck, nullptr));
}

void TestPptxReader::refusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo" << "it is a FIFO, not a regular file";
    QTest::newRow("folder") << "folder" << "it is a folder, not a regular file";
    QTest::newRow("socket") << "socket" << "it is a socket, not a regular file";
    QTest::newRow("device") << "device" << "it is a device, not a regular file";
}

// Opening any of these as a file would wait forever (a FIFO without a writer) or read
// without end (a device); each is refused at once.
void TestPptxReader::refusesWhatIsNotAFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // A fresh folder for each row, as mkfifo, mkdir and bind all fail when the name is already
    // taken.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("x.pptx"));
    const QByteArray encoded = QFile::encodeName(path);
    // Stays -1 unless the socket case opens one, so the clean-up further down knows whether there
    // is something to close.
    int socketFd = -1;
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("x.pptx")));
    } else if (kind == QLatin1String("socket")) {
        // Binding creates the socket's entry in the file system. Nobody has to listen on it, since
        // the reader must refuse it by its kind without connecting.
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // sun_path is a small fixed array, and the strict comparison leaves room for the
        // terminating zero. With a very long temporary path the test fails here before the copy
        // could overrun the array.
        QVERIFY(size_t(encoded.size()) < sizeof address.sun_path);
        qstrcpy(address.sun_path, encoded.constData());
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    } else {
        // The only case that does not use the folder. /dev/zero delivers bytes without end, so a
        // reader that tried to take in the whole file would not finish.
        path = QStringLiteral("/dev/zero");
    }
    // Runs on a thread of its own so that a hang can be noticed. std::launch::async is needed: a
    // deferred call would not start until get(), and wait_for() would never report it ready. The
    // path is captured by value, and a successful read comes back as an empty string, which then
    // fails the check for the reason.
    auto reading = std::async(std::launch::async, [path] {
        KPptxDeck deck;
        QString error;
        return KPptxReader::read(path, &deck, &error) ? QString() : error;
    });
    // The refusal should take no noticeable time; 20 seconds only leaves room for a slow machine
    // before calling it a hang.
    const bool answered = reading.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!answered) {
        // Lets a reader stuck on the FIFO go, so that the failure below is reported.
        const int writer = ::open(encoded.constData(), O_WRONLY | O_NONBLOCK);
        ::close(writer);
    }
    // get() waits for the thread, so it has to come after the attempt to release it above. Leaving
    // the function earlier would not help either, because the future of std::async waits in its
    // destructor.
    const QString error = reading.get();
    // Done before the checks below, since a failing one returns at once and would leave the socket
    // open.
    if (socketFd >= 0)
        ::close(socketFd);
    QVERIFY2(answered, "reading hung");
    QVERIFY2(error.contains(reason), qPrintable(error));
}

// Each row sets one host option and leaves the other at its default. The sizes are chosen well
// clear of the limit, so the rows do not depend on the small overhead of the other parts.
void TestPptxReader::boundsWhatItReads_data()
{
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("slideBytes");  // each slide part padded to about this size
    QTest::addColumn<bool>("sharedPart"); // every slide id names the same part
    QTest::addColumn<int>("unread");      // parts of 100 kB of zeros that no slide names
    QTest::addColumn<QByteArray>("key");  // host option set for the case
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");  // empty when the deck reads
    const QByteArray readLimit = KHostSettings::DeckReadLimitMb;
    const QByteArray slideLimit = KHostSettings::DeckSlideLimit;
    // The counterpart of the rows that follow: about 3 kB of slides under a limit of 1 MB reads
    // without complaint.
    QTest::newRow("within both limits") << 3 << 1000 << false << 0 << readLimit << "1" << "";
    QTest::newRow("more slides than allowed") << 3 << 1000 << false << 0 << slideLimit << "2"
                                              << "it has 3 slides, more than the limit of 2 (host option deck_slides)";
    // 3 * 400000 bytes are 1.2 million, above 1 MB whether that is taken as 1000000 or 1048576
    // bytes. The padding is spaces, so the file on disk can be far smaller, and the size that
    // counts is the inflated one.
    QTest::newRow("parts inflate beyond the limit")
        << 3 << 400000 << false << 0 << readLimit << "1"
        << "its parts inflate to more than the limit of 1 MB per deck (host option deck_read_mb)";
    // The converter would inflate them all; nothing of them is read here.
    QTest::newRow("parts no slide names inflate beyond the limit")
        << 3 << 1000 << false << 11 << readLimit << "1"
        << "its parts inflate to more than the limit of 1 MB per deck (host option deck_read_mb)";
    // 300 slide ids on one part: the converter would draw it 300 times.
    QTest::newRow("one part for many slides")
        << 300 << 1000 << true << 0 << readLimit << "1"
        << "its slide list names the part ppt/slides/slide1.xml twice (slides 1 and 2)";
    // "5s" starts with a digit, so a lenient conversion would take it for 5. The whole value has
    // to be a number, and the error names both the option and its environment variable.
    QTest::newRow("limit not a number") << 3 << 1000 << false << 0 << readLimit << "5s"
                                        << "the host option deck_read_mb (VANTILE_DECK_READ_MB) must be a whole number";
    // A number, but below the smallest allowed value of 1. It must be refused, not read as "no
    // limit".
    QTest::newRow("limit out of range") << 3 << 1000 << false << 0 << slideLimit << "0"
                                        << "the host option deck_slides (VANTILE_DECK_SLIDES) must be a whole number from 1";
}

void TestPptxReader::boundsWhatItReads()
{
    QFETCH(int, slides);
    QFETCH(int, slideBytes);
    QFETCH(bool, sharedPart);
    QFETCH(int, unread);
    QFETCH(QByteArray, key);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    QByteArray ids;
    QByteArray relationships = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    KParts parts = tinyDeck();
    // The three slides of the tiny deck make way for the numbered ones below, so the parts in the
    // package are those the row asks for.
    parts.remove(QStringLiteral("ppt/slides/slide1.xml"));
    parts.remove(QStringLiteral("ppt/slides/slide2.xml"));
    parts.remove(QStringLiteral("ppt/slides/slide 3.xml"));
    // Padding the parser must read through: a comment after the root's start.
    const QByteArray padded = slide(TransitionalNamespaces, QByteArray())
                                  .replace("<p:cSld>", "<!--" + QByteArray(slideBytes, ' ') + "--><p:cSld>");
    // Slide ids start at 256, as in ThreeSlideIds, and the relationship ids and part names count
    // from 1.
    for (int i = 1; i <= slides; ++i) {
        const QByteArray number = QByteArray::number(i);
        ids += "<p:sldId id=\"" + QByteArray::number(255 + i) + "\" r:id=\"rId" + number + "\"/>";
        // With sharedPart the name stays slides/slide1.xml for each number, so the list names many
        // slides while the package holds one part for them.
        const QByteArray part = "slides/slide" + (sharedPart ? QByteArray("1") : number) + ".xml";
        relationships += "<Relationship Id=\"rId" + number
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide\" Target=\"" + part + "\"/>";
        parts.insert(QStringLiteral("ppt/") + QString::fromLatin1(part), padded);
    }
    parts[QStringLiteral("ppt/presentation.xml")] =
        presentation(TransitionalNamespaces, ids, "<p:sldSz cx=\"9144000\" cy=\"5143500\"/>");
    parts[QStringLiteral("ppt/_rels/presentation.xml.rels")] = relationships + "</Relationships>";
    const QString path = m_tempDir.filePath(QStringLiteral("bounded.pptx"));
    QVERIFY(KDeckPackage::write(path, parts));
    // Added after the package is written and without any relationship, so a reader that only sums
    // up the parts it opens would not see them. Eleven of 100000 bytes make 1.1 million, again
    // above either reading of 1 MB.
    QStringList unreadNames;
    for (int i = 0; i < unread; ++i)
        unreadNames.append(QStringLiteral("ppt/media/unread%1.bin").arg(i));
    QVERIFY(KDeckPackage::addCopies(path, unreadNames, QByteArray(100000, '\0')));

    // The option holds for the whole process and not just for this call, so it has to be set right
    // before reading and taken back right after.
    KHostSettings::setValue(key.constData(), value);
    KPptxDeck deck;
    QString error;
    // The result is kept in a variable and not checked yet, because a failing check returns from
    // the test and would leave the limit in force for the tests that follow.
    const bool read = KPptxReader::read(path, &deck, &error);
    KHostSettings::reset(key.constData());
    // One condition for both directions: a row without a reason has to read, and a row with one
    // has to fail.
    QVERIFY2(read == reason.isEmpty(), qPrintable(error));
    if (read)
        QCOMPARE(deck.slides.size(), slides);
    else
        QVERIFY2(error.contains(reason), qPrintable(error));
}

// Takes its rows from a manifest next to real decks. Its values are the expected ones, so a new
// deck needs only a line there and no change here.
void TestPptxReader::readsCorpus_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("widthEmu");
    QTest::addColumn<qint64>("heightEmu");
    QTest::addColumn<int>("slideCount");
    QTest::addColumn<QVector<int>>("hiddenPositions");
    const QString corpus = QStringLiteral(VANTILE_CORPUS_DIR);
    // Without the manifest the test is skipped and not failed, so the other tests can run where
    // the corpus is not at hand.
    QFile manifest(corpus + QStringLiteral("/MANIFEST.tsv"));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        QSKIP("the corpus is not available");
    // Columns are found by their names, so the manifest may order them freely and have more of
    // them. A name that is missing gives -1, which is caught below before it is used as an index.
    const QStringList header = QString::fromUtf8(manifest.readLine()).trimmed().split(QLatin1Char('\t'));
    const int fileColumn = header.indexOf(QStringLiteral("file"));
    const int slidesColumn = header.indexOf(QStringLiteral("slides"));
    const int hiddenColumn = header.indexOf(QStringLiteral("hidden_slides"));
    const int widthColumn = header.indexOf(QStringLiteral("slide_cx_emu"));
    const int heightColumn = header.indexOf(QStringLiteral("slide_cy_emu"));
    const int notesColumn = header.indexOf(QStringLiteral("notes"));
    QVERIFY(fileColumn >= 0 && slidesColumn >= 0 && hiddenColumn >= 0 && widthColumn >= 0 && heightColumn >= 0
            && notesColumn >= 0);
    // "hidden slides at positions 13 and 48", "hidden slide at position 9", "4, 21 and 22".
    const QRegularExpression positionsText(QStringLiteral("hidden slides? at positions? ([0-9, and]+)"));
    // Picks the single numbers out of the captured list, whatever separates them: "4, 21 and 22"
    // gives 4, 21 and 22.
    const QRegularExpression number(QStringLiteral("[0-9]+"));
    while (!manifest.atEnd()) {
        const QStringList row = QString::fromUtf8(manifest.readLine()).trimmed().split(QLatin1Char('\t'));
        // Lines with fewer fields than the header, such as a blank one, make no row. This also
        // keeps the column indexes within the list.
        if (row.size() < header.size())
            continue;
        QVector<int> hidden;
        // Without a match captured(1) is empty, the loop below finds no number, and the deck is
        // expected to have no hidden slides.
        const QRegularExpressionMatch positions = positionsText.match(row[notesColumn]);
        for (auto it = number.globalMatch(positions.captured(1)); it.hasNext();)
            hidden.append(it.next().captured().toInt());
        // The positions come from free text and the count from a column of its own. Comparing them
        // catches a note that the expression did not understand, which would otherwise look like a
        // fault of the reader.
        QCOMPARE(hidden.size(), row[hiddenColumn].toInt());
        QTest::newRow(qPrintable(row[fileColumn]))
            << corpus + QLatin1Char('/') + row[fileColumn] << row[widthColumn].toLongLong()
            << row[heightColumn].toLongLong() << row[slidesColumn].toInt() << hidden;
    }
}

void TestPptxReader::readsCorpus()
{
    QFETCH(QString, path);
    QFETCH(qint64, widthEmu);
    QFETCH(qint64, heightEmu);
    QFETCH(int, slideCount);
    QFETCH(QVector<int>, hiddenPositions);
    KPptxDeck deck;
    QString error;
    QVERIFY2(KPptxReader::read(path, &deck, &error), qPrintable(error));
    QCOMPARE(deck.slideWidthEmu, widthEmu);
    QCOMPARE(deck.slideHeightEmu, heightEmu);
    QCOMPARE(deck.slides.size(), slideCount);
    QVector<int> hidden;
    // Positions in the manifest count from 1, so index 12 is reported as 13. Comparing positions
    // and not just their number also shows whether the slides are in the right order.
    for (int i = 0; i < deck.slides.size(); ++i) {
        if (deck.slides[i].bHidden)
            hidden.append(i + 1);
    }
    QCOMPARE(hidden, hiddenPositions);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output included below
// is required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPptxReader)

#include "tst_pptxreader.moc"
