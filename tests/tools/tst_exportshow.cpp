// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture deck keeps besides the pictures, as the exporter writes it and other
// readers find it: transitions and timings, links and navigation buttons as invisible
// areas, the slide-show settings, sections and document properties.
#include <kdeckpackage.h>
#include <kpicturedeckcheck.h>
#include <kprogramrun.h>

#include <kpptxreader.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The three paths are macros set by the build, so the test runs the exporter, sample deck and
// judge tools that it was configured with.
const QString Exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
const QString SampleDeck = QStringLiteral(VANTILE_SAMPLE_DECK);
const QString ToolsDir = QStringLiteral(VANTILE_TOOLS_DIR);

using KRun = KProgramRun;

// The result carries exit code, output and errors; nothing is asserted here, so each test has to
// check nExitCode itself before it trusts the output.
KRun run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    return KProgramRun::run(program, arguments, environment);
}

// An invisible rectangle whose name carries `shapeAction` and whose text `runAction`,
// at x, y, width, height in EMU.
QByteArray linkShape(int id, const QByteArray &shapeAction, const QByteArray &runAction, const QByteArray &place)
{
    // An empty action simply leaves its slot blank, so one function makes links on the shape, on
    // the words, on both or on neither. The shape has no fill or line. Ids are the caller's
    // business and have to differ within a slide.
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + QByteArray::number(id) + "\" name=\"Link\">" + shapeAction
        + "</p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm>" + place
        + "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr/><a:p><a:r>"
          "<a:rPr lang=\"en-US\">" + runAction + "</a:rPr><a:t>Link</a:t></a:r></a:p></p:txBody></p:sp>";
}

// Offset and extent for an a:xfrm, 914400 EMU to the inch. For a shape inside a group these are
// the group's child coordinates, not the slide's.
QByteArray place(qint64 x, qint64 y, qint64 width, qint64 height)
{
    return "<a:off x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) + "\"/><a:ext cx=\""
        + QByteArray::number(width) + "\" cy=\"" + QByteArray::number(height) + "\"/>";
}

// Has to match the sample's slide XML byte for byte: replace() leaves a slide as it is when the
// text is not found, and the slide would then keep its old transition without any error here.
const QByteArray SampleTransition =
    "<mc:AlternateContent><mc:Choice Requires=\"p14\"><p:transition spd=\"slow\" p14:dur=\"2000\"></p:transition>"
    "</mc:Choice><mc:Fallback><p:transition spd=\"slow\"></p:transition></mc:Fallback></mc:AlternateContent>";

// The sample deck with a link of every kind on slide 1, a newer effect on slide 2, a
// standard one on slide 3, sections, kiosk settings and document properties.
bool writeShowDeck(const QString &path)
{
    // Shapes go in just before the end of the shape tree, so they follow the sample's own shapes
    // in document order. With no shapes the first replacement puts the same closing tag back.
    const auto slideWith = [](int number, const QByteArray &shapes, const QByteArray &transition) {
        QByteArray slide = KDeckPackage::part(SampleDeck, QStringLiteral("ppt/slides/slide%1.xml").arg(number));
        slide.replace("</p:spTree>", shapes + "</p:spTree>");
        slide.replace(SampleTransition, transition);
        return slide;
    };
    // The group's child space of 1000000 x 500000 is drawn at 2000000 x 1000000, twice the size.
    // The link at 100000 with width 400000 therefore starts 200000 into the group, at x = 6296000
    // on the slide, and is 800000 wide. The link sits on the words, not on the shape.
    const QByteArray group =
        "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"20\" name=\"Group\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>"
        "<a:xfrm><a:off x=\"6096000\" y=\"3429000\"/><a:ext cx=\"2000000\" cy=\"1000000\"/><a:chOff x=\"0\" y=\"0\"/>"
        "<a:chExt cx=\"1000000\" cy=\"500000\"/></a:xfrm></p:grpSpPr>"
        + linkShape(21, "", "<a:hlinkClick r:id=\"rId11\"/>", place(100000, 100000, 400000, 200000)) + "</p:grpSp>";
    // Document order decides the index of each link in the checks: the web link is 0, the group's
    // mail link 1, then the hover jump, next slide and end show. The last shape adds two links
    // that must go, a file on the shape and a macro on its words. The height of 457201 is one EMU
    // over half an inch, so bounds rounded on the way would fail the exact comparison.
    const QByteArray links =
        linkShape(10, "<a:hlinkClick r:id=\"rId10\"/>", "", place(914400, 914400, 1828800, 457201))
        + group
        + linkShape(11, "<a:hlinkHover r:id=\"rId12\" action=\"ppaction://hlinksldjump\"/>", "",
                    place(0, 6000000, 1000000, 858000))
        + linkShape(12, "<a:hlinkClick r:id=\"\" action=\"ppaction://hlinkshowjump?jump=nextslide\"/>", "",
                    place(11000000, 6000000, 1192000, 858000))
        + linkShape(13, "<a:hlinkClick r:id=\"\" action=\"ppaction://hlinkshowjump?jump=endshow\"/>", "",
                    place(11000000, 0, 1192000, 858000))
        + linkShape(14, "<a:hlinkClick r:id=\"rId13\"/>", "<a:hlinkClick r:id=\"\" action=\"ppaction://macro?name=Run\"/>",
                    place(5000000, 100000, 1000000, 500000));
    // These ids are what the r:id attributes above refer to, and they must be free in the sample's
    // own slide 1 relationships, since an id may occur once per part. The jump to slide 3 is an
    // internal relationship and so has no external target mode.
    const QByteArray linkRelationships =
        "<Relationship Id=\"rId10\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" "
        "Target=\"https://example.org/?a=1&amp;b=2\" TargetMode=\"External\"/>"
        "<Relationship Id=\"rId11\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" "
        "Target=\"mailto:someone@example.org\" TargetMode=\"External\"/>"
        "<Relationship Id=\"rId12\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide\" "
        "Target=\"slide3.xml\"/>"
        "<Relationship Id=\"rId13\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" "
        "Target=\"file:///etc/hosts\" TargetMode=\"External\"/>";
    QByteArray relationships = KDeckPackage::part(SampleDeck, QStringLiteral("ppt/slides/_rels/slide1.xml.rels"));
    relationships.replace("</Relationships>", linkRelationships + "</Relationships>");
    QByteArray presentation = KDeckPackage::part(SampleDeck, QStringLiteral("ppt/presentation.xml"));
    // The ids 256 to 259 have to be those of the sample's four slides. They are split 2, 0 and 2:
    // the empty section shows whether one without slides survives, and the ampersand in the last
    // name whether names are escaped again on writing. The p14 prefix is not declared here, so the
    // sample's root element must do it.
    presentation.replace(
        "</p:presentation>",
        "<p:extLst><p:ext uri=\"{521415D9-36F7-43E2-AB2F-B90AF26B5E84}\"><p14:sectionLst>"
        "<p14:section name=\"Start\" id=\"{A1}\"><p14:sldIdLst><p14:sldId id=\"256\"/><p14:sldId id=\"257\"/>"
        "</p14:sldIdLst></p14:section><p14:section name=\"Nothing yet\" id=\"{A2}\"><p14:sldIdLst/></p14:section>"
        "<p14:section name=\"Ende &amp; Schluss\" id=\"{A3}\"><p14:sldIdLst><p14:sldId id=\"258\"/>"
        "<p14:sldId id=\"259\"/></p14:sldIdLst></p14:section></p14:sectionLst></p:ext></p:extLst></p:presentation>");
    QByteArray settings = KDeckPackage::part(SampleDeck, QStringLiteral("ppt/presProps.xml"));
    // Another exact match on the sample's text. Looping, ignored timings and kiosk mode all differ
    // from the plain element they replace, so settings lost in the export show up as a difference.
    settings.replace("<p:showPr showNarration=\"1\"></p:showPr>",
                     "<p:showPr loop=\"1\" useTimings=\"0\"><p:kiosk/><p:sldAll/></p:showPr>");
    // Replaces the sample's properties as a whole. Title, subject, author, keywords, category and
    // language are to be kept, with escaped and Chinese characters among them; description, last
    // editor and revision are there to be found missing afterwards.
    const QByteArray core =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><cp:coreProperties "
        "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Quarterly &lt;review&gt;</dc:title>"
        "<dc:subject>Numbers</dc:subject><dc:creator>Zhang Wei</dc:creator><cp:keywords>q3, 季度</cp:keywords>"
        "<cp:category>Reports</cp:category><dc:language>zh-CN</dc:language><dc:description>internal remark</dc:description>"
        "<cp:lastModifiedBy>Someone Else</cp:lastModifiedBy><cp:revision>42</cp:revision></cp:coreProperties>";
    // Slide 1 advances by time alone after 1500 ms, slide 2 has a vortex with a wipe as its
    // fallback, and slide 3 fades through black after 3000 ms. Slide 4 is not edited and keeps the
    // sample's transition.
    return KDeckPackage::edit(
        SampleDeck, path,
        {{QStringLiteral("ppt/slides/slide1.xml"),
          slideWith(1, links, "<p:transition spd=\"med\" advClick=\"0\" advTm=\"1500\"><p:push dir=\"u\"/></p:transition>")},
         {QStringLiteral("ppt/slides/_rels/slide1.xml.rels"), relationships},
         {QStringLiteral("ppt/slides/slide2.xml"),
          slideWith(2, QByteArray(),
                    "<mc:AlternateContent><mc:Choice Requires=\"p14\"><p:transition spd=\"slow\" p14:dur=\"1600\">"
                    "<p14:vortex dir=\"r\"/></p:transition></mc:Choice><mc:Fallback><p:transition spd=\"slow\">"
                    "<p:wipe dir=\"d\"/></p:transition></mc:Fallback></mc:AlternateContent>")},
         {QStringLiteral("ppt/slides/slide3.xml"),
          slideWith(3, QByteArray(), "<p:transition advTm=\"3000\"><p:fade thruBlk=\"1\"/></p:transition>")},
         {QStringLiteral("ppt/presentation.xml"), presentation},
         {QStringLiteral("ppt/presProps.xml"), settings},
         {QStringLiteral("docProps/core.xml"), core}});
}

// The exporter's warnings about one deck but for fonts, which depend on the machine.
QStringList warnings(const QByteArray &errors, const QString &deck)
{
    // The lookahead matches at the start of a warning unless it begins with "fonts replaced", so
    // just those are filtered out.
    return KProgramRun::exporterWarnings(QString::fromUtf8(errors), deck)
        .filter(QRegularExpression(QStringLiteral("^(?!fonts replaced)")));
}

// Per page, how LibreOffice shows it: the transition attributes of its page style and
// the targets of its click actions, in document order.
QStringList showAsLibreOfficeReadsIt(const QString &deck, const QString &folder)
{
    // An empty document means that there is nothing to read, and the caller gets an empty list
    // rather than one with the closing settings entry.
    const QString document = KProgramRun::asLibreOfficeReadsIt(deck, folder);
    if (document.isEmpty())
        return QStringList();
    // Pages name their transition through a drawing-page style such as dp1, so the styles are
    // collected first and looked up per page below.
    static const QRegularExpression style(QStringLiteral("<style:style style:name=\"(dp\\d+)\"[^>]*>\\s*"
                                                         "<style:drawing-page-properties([^>]*)>"));
    // Other attributes of the style are ignored, so differences in them between the two decks do
    // not count.
    static const QRegularExpression transition(
        QStringLiteral("(smil:type|smil:subtype|smil:direction|presentation:transition-speed|"
                       "presentation:transition-type|presentation:duration)=\"[^\"]*\""));
    // Style name to its attributes. The numbering may differ between the two documents, so the
    // attributes are what gets compared, never the names.
    QHash<QString, QString> styles;
    for (auto found = style.globalMatch(document); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        QStringList attributes;
        for (auto attribute = transition.globalMatch(match.captured(2)); attribute.hasNext();)
            attributes.append(attribute.next().captured(0));
        styles.insert(match.captured(1), attributes.join(QLatin1Char(' ')));
    }
    // The lazy match ends at the page's own closing tag, and the dot has to match line breaks
    // because a page spans several lines. A greedy one would swallow all pages into one.
    static const QRegularExpression page(QStringLiteral("<draw:page [^>]*draw:style-name=\"(dp\\d+)\".*?</draw:page>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // The target is optional: "next-page" and "stop" have none, and trimming then removes the
    // space left behind the action. Targets are taken from the raw XML, so an ampersand stays
    // written as &amp; in the result.
    static const QRegularExpression action(QStringLiteral("presentation:action=\"([^\"]*)\"(?: xlink:href=\"([^\"]*)\")?"));
    QStringList pages;
    for (auto found = page.globalMatch(document); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        QStringList actions;
        for (auto clicks = action.globalMatch(match.captured(0)); clicks.hasNext();) {
            const QRegularExpressionMatch click = clicks.next();
            actions.append((click.captured(1) + QLatin1Char(' ') + click.captured(2)).trimmed());
        }
        // An entry reads "attributes | action, action"; the test splits it at the same separator.
        // A page without actions still gets the separator, so both halves can be taken.
        pages.append(styles.value(match.captured(1)) + QStringLiteral(" | ") + actions.join(QStringLiteral(", ")));
    }
    // One more entry after the pages tells whether the show loops. The list is thus one longer
    // than the number of pages, and a document without the settings element counts as "once".
    static const QRegularExpression settings(QStringLiteral("<presentation:settings[^>]*>"));
    pages.append(settings.match(document).captured(0).contains(QLatin1String("presentation:endless=\"true\""))
                     ? QStringLiteral("endless")
                     : QStringLiteral("once"));
    return pages;
}

} // namespace

// Builds one deck with links, transitions, sections, show settings and properties, exports it
// once, and checks that export from several sides: with the project's own reader, the exporter's
// warnings, the package judges and LibreOffice. initTestCase fills the members and the other tests
// only read them, so they do not depend on each other's order. The last test needs other options
// and makes an export of its own from the same deck.
class TestExportShow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void carriesTheShow();
    void reportsWhatItDrops();
    void judgesAccept();
    void libreOfficeShowsTheSame();
    void leavesOutWhatItIsTold();

private:
    // Exports the show deck into a folder of its own; the path of the export.
    QString exported(const QStringList &options, const QProcessEnvironment &environment, KRun *result);

    // Holds the source deck and every export folder, and removes them with the test object.
    QTemporaryDir m_dir;
    QString m_strDeck;
    QString m_strOutput;
    // The run that made m_strOutput; its errors are read again for the warnings.
    KRun m_export;
};

QString TestExportShow::exported(const QStringList &options, const QProcessEnvironment &environment, KRun *result)
{
    // The folder's name is the number of entries already there. Each export adds a folder and so
    // raises the count for the next, which keeps names apart as long as nothing in m_dir is
    // removed.
    const QString folder = m_dir.filePath(QString::number(QDir(m_dir.path()).count()));
    QDir().mkpath(folder);
    *result = run(Exporter, options + QStringList{QStringLiteral("--dir"), folder, m_strDeck}, environment);
    // Exactly one .pptx must have been written. None or several give an empty path, which the
    // callers treat as failure; the run's result is set either way, so they can print its errors.
    const QStringList written = QDir(folder).entryList({QStringLiteral("*.pptx")});
    return written.size() == 1 ? QDir(folder).filePath(written.first()) : QString();
}

// Qt Test runs this before the other tests and skips them all if it fails, so they can rely on a
// readable deck and a finished export.
void TestExportShow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_strDeck = m_dir.filePath(QStringLiteral("show.pptx"));
    QVERIFY(writeShowDeck(m_strDeck));
    m_strOutput = exported({}, QProcessEnvironment::systemEnvironment(), &m_export);
    QVERIFY2(m_export.nExitCode == 0 && !m_strOutput.isEmpty(), m_export.errors.constData());
}

void TestExportShow::carriesTheShow()
{
    // Source and export go through the same reader, so the comparison is between what it makes of
    // each file, not between their XML. The fixed values in between guard against both being
    // misread alike.
    KPptxDeck source;
    KPptxDeck output;
    QString error;
    QVERIFY2(KPptxReader::read(m_strDeck, &source, &error), qPrintable(error));
    QVERIFY2(KPptxReader::read(m_strOutput, &output, &error), qPrintable(error));
    // The deck is what this test means it to be: five links kept, the group's scaled.
    QCOMPARE(source.slides[0].links.size(), 5);
    // The group starts at 6096000 and doubles the child offset of 100000; the child width of
    // 400000 becomes 800000.
    QCOMPARE(source.slides[0].links[1].nX, qint64(6096000 + 200000));
    QCOMPARE(source.slides[0].links[1].nWidth, qint64(800000));
    QCOMPARE(output.slides.size(), source.slides.size());
    for (int i = 0; i < source.slides.size(); ++i) {
        // This includes slide 2, whose vortex is exported as a wipe, so the reader has to report
        // the same transition for both files there.
        QVERIFY2(output.slides[i].transition == source.slides[i].transition, qPrintable(QString::number(i + 1)));
        // Actions and targets alike; bounds to the EMU for links on shapes, and within
        // the shape for those on its words, which lie where the words are drawn.
        QCOMPARE(output.slides[i].links.size(), source.slides[i].links.size());
        for (int j = 0; j < source.slides[i].links.size(); ++j) {
            const KPptxLink &kept = output.slides[i].links[j];
            // A copy, because its bounds are overwritten below for links on words.
            KPptxLink expected = source.slides[i].links[j];
            if (expected.bInText) {
                // All four edges are checked. For the group's link the area must start at or after
                // x = 6296000 and end at or before 7096000, and it must not be empty.
                QVERIFY(kept.nX >= expected.nX && kept.nY >= expected.nY && kept.nWidth > 0 && kept.nHeight > 0
                        && kept.nX + kept.nWidth <= expected.nX + expected.nWidth
                        && kept.nY + kept.nHeight <= expected.nY + expected.nHeight);
                // Strictly narrower: an area as wide as the whole shape would mean that the link
                // was placed on the shape instead of on the word.
                QVERIFY(kept.nWidth < expected.nWidth);
                // With the bounds checked, they and the flag are taken over, so that the
                // comparison after this block still covers the action and target. The flag is
                // false because the export has the link on an area rather than on text.
                expected.nX = kept.nX;
                expected.nY = kept.nY;
                expected.nWidth = kept.nWidth;
                expected.nHeight = kept.nHeight;
                expected.bInText = false;
            }
            QCOMPARE(kept, expected);
        }
        QCOMPARE(output.slides[i].bHidden, source.slides[i].bHidden);
        QCOMPARE(output.slides[i].strNotes, source.slides[i].strNotes);
    }
    // The number is how many slides a section holds. Comparing with literal values first means
    // that sections lost in both readings cannot pass as equal.
    QCOMPARE(output.presentation.sections, (QVector<KPptxSection>{{QStringLiteral("Start"), 2},
                                                                   {QStringLiteral("Nothing yet"), 0},
                                                                   {QStringLiteral("Ende & Schluss"), 2}}));
    QCOMPARE(output.presentation.sections, source.presentation.sections);
    QVERIFY(output.presentation.slideShow == source.presentation.slideShow);
    QCOMPARE(output.presentation.slideShow.kind, KPptxSlideShow::Kiosk);
    QVERIFY(output.presentation.properties == source.presentation.properties);
    QCOMPARE(output.presentation.properties.strAuthor, QStringLiteral("Zhang Wei"));
    // Looks at the raw part, since a property the reader does not report would go unnoticed in the
    // comparison above.
    const QByteArray core = KDeckPackage::part(m_strOutput, QStringLiteral("docProps/core.xml"));
    for (const char *private_ : {"internal remark", "Someone Else", "revision"})
        QVERIFY2(!core.contains(private_), private_);
}

void TestExportShow::reportsWhatItDrops()
{
    // The list must match in full and in order, so an additional warning fails as well. The file
    // link and the macro share one message, which names slide 1 once.
    QCOMPARE(warnings(m_export.errors, m_strDeck),
             (QStringList{QStringLiteral("links to files, programs, macros, sounds or other documents are dropped: slide 1"),
                          QStringLiteral("transitions shown as the nearest standard effect: slide 2")}));
    // A warning alone does not prove that the link is gone, so the action in the slide and the
    // target in its relationships are both searched for.
    const QByteArray slide = KDeckPackage::part(m_strOutput, QStringLiteral("ppt/slides/slide1.xml"));
    const QByteArray relationships = KDeckPackage::part(m_strOutput, QStringLiteral("ppt/slides/_rels/slide1.xml.rels"));
    QVERIFY(!slide.contains("macro") && !relationships.contains("file:"));
}

void TestExportShow::judgesAccept()
{
    // Without the checker the test is skipped, not failed, so a machine lacking the judges can
    // still run the others.
    if (!QFile::exists(ToolsDir + QStringLiteral("/pptx-check")))
        QSKIP("the .pptx judges are not available");
    const KRun checked = run(ToolsDir + QStringLiteral("/pptx-check"), {m_strOutput});
    QVERIFY2(checked.nExitCode == 0, (checked.output + checked.errors).constData());
    const QStringList problems = KPictureDeckCheck::problems(ToolsDir, m_strOutput);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    const KRun inspected = run(ToolsDir + QStringLiteral("/pptx-inspect"), {m_strOutput});
    QVERIFY2(inspected.nExitCode == 0, inspected.errors.constData());
    QVector<int> shapes;
    // A slide without a "shapes" number counts as 0 and so fails the comparison below.
    for (const QJsonValue &slide : QJsonDocument::fromJson(inspected.output).object().value(QLatin1String("slides")).toArray())
        shapes.append(slide.toObject().value(QLatin1String("shapes")).toInt());
    // Slide 1's five link areas; on every slide, first, the area that carries its words.
    QCOMPARE(shapes, (QVector<int>{6, 1, 1, 1}));
}

void TestExportShow::libreOfficeShowsTheSame()
{
    // Separate folders, so that the two conversions do not write over each other.
    QTemporaryDir source;
    QTemporaryDir output;
    const QStringList before = showAsLibreOfficeReadsIt(m_strDeck, source.path());
    const QStringList after = showAsLibreOfficeReadsIt(m_strOutput, output.path());
    QCOMPARE(after.size(), before.size());
    // The final entry is the show setting, here from loop="1" in the source; the loop below stops
    // one short of it.
    QCOMPARE(after.last(), QStringLiteral("endless"));
    // Every transition and timing as LibreOffice shows the source, but for the newer
    // effect of slide 2, which becomes the standard wipe downwards the source falls back to.
    for (int i = 0; i < before.size() - 1; ++i) {
        // The part before the separator holds the transition alone. Links are compared for the
        // first page only, after the loop.
        const QString transition = after[i].section(QStringLiteral(" | "), 0, 0);
        if (i == 1)
            QCOMPARE(transition, QStringLiteral("presentation:transition-speed=\"fast\" smil:type=\"barWipe\" "
                                                "smil:subtype=\"topToBottom\""));
        else
            QCOMPARE(transition, before[i].section(QStringLiteral(" | "), 0, 0));
    }
    // The links of text become areas of their own; the file link is gone. LibreOffice
    // has no hover actions, so the jump to slide 3 is not among them either way.
    QCOMPARE(after.first().section(QStringLiteral(" | "), 1),
             QStringLiteral("show https://example.org/?a=1&amp;b=2, show mailto:someone@example.org, next-page, stop"));
}

void TestExportShow::leavesOutWhatItIsTold()
{
    // The two switches take different routes, links by a command-line option and properties by an
    // environment variable. The variable is added to a copy of the system's environment, so the
    // exporter still finds everything else it needs there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTILE_KEEP_PROPERTIES"), QStringLiteral("no"));
    KRun result;
    const QString output = exported({QStringLiteral("--no-links")}, environment, &result);
    QVERIFY2(result.nExitCode == 0 && !output.isEmpty(), result.errors.constData());
    KPptxDeck deck;
    QString error;
    QVERIFY2(KPptxReader::read(output, &deck, &error), qPrintable(error));
    for (const KPptxSlide &slide : deck.slides)
        QVERIFY(slide.links.isEmpty());
    // Equal to a default-constructed value means that every property is empty, the author and
    // title included.
    QVERIFY(deck.presentation.properties == KPptxProperties());
    // Sections belong to neither switch, so all three have to remain, the empty one too.
    QCOMPARE(deck.presentation.sections.size(), 3);
    // Only asks whether the message is present, as the run may also warn about other things, such
    // as the transition of slide 2.
    QVERIFY(warnings(result.errors, m_strDeck).contains(QStringLiteral("links are left out (host option keep_links): slide 1")));
}

QTEST_GUILESS_MAIN(TestExportShow)
#include "tst_exportshow.moc"
