// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kpptxreader.h>
#include <kpptxwriter.h>

#include <klinklessdisk.h>
#include <kzipreader.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <zip.h>

namespace {

// Sizes are in EMU, 914400 to the inch, so this pair makes a slide of 13.333 by 7.5 inches. It is
// exactly 16:9, as 12192000 * 9 and 6858000 * 16 are both 109728000.
constexpr qint64 WideWidthEmu = 12192000;
constexpr qint64 WideHeightEmu = 6858000;

// A picture that differs per slide, so a mix-up of slides shows.
QString makePicture(const QString &folder, int index, const char *format, const QSize &size = QSize(320, 180))
{
    QImage image(size, QImage::Format_RGB32);
    // Hue and bar position both follow the index: picture 1 gets hue 67 and a bar from x = 20 to
    // 59, picture 6 gets hue 402 % 360 = 42 and a bar from x = 120. The bar keeps pictures apart
    // even where hues come close.
    image.fill(QColor::fromHsv((index * 67) % 360, 200, 220));
    QPainter painter(&image);
    painter.fillRect(QRect(index * 20 % size.width(), 0, size.width() / 8, size.height()), Qt::black);
    // Painting has to end before the image is saved, or the painter would still be active on it.
    painter.end();
    // The lower-cased format becomes the suffix, as in picture1.jpeg. A second call with the same
    // folder, index and format overwrites the first file.
    const QString path = folder + QStringLiteral("/picture%1.%2").arg(index).arg(QString::fromLatin1(format).toLower());
    if (!image.save(path, format))
        return QString();
    return path;
}

// A file that cannot be opened reads as a null array, so comparing it with known content fails
// instead of needing a check of its own.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries count too, so a leftover under a dotted name shows. The order by name lets two
// listings taken at different times be compared directly.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString toolPath(const char *tool)
{
    // The macro has to be a string literal from the build, because it is joined to the slash at
    // compile time.
    return QStringLiteral(VANTILE_TOOLS_DIR "/") + QLatin1String(tool);
}

// The first argument is the program, so the list must not be empty. False means that the tool did
// not start or did not finish within 120 seconds; output and exitCode are then untouched. A crash
// gives exit code -1, which no caller can take for success.
bool runTool(const QStringList &arguments, QByteArray *output, int *exitCode)
{
    QProcess process;
    // Error text lands in the same output, so a failed check can print the tool's own reason. The
    // price is that the output may hold more than the tool's result.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(arguments.first(), arguments.mid(1));
    if (!process.waitForFinished(120000))
        return false;
    *output = process.readAll();
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return true;
}

} // namespace

// Writes decks with KPptxWriter into temporary folders and judges them from several sides: the zip
// entry by entry through KZipReader, the content read back through KPptxReader, and the external
// tools where they are installed. Refused or broken-off writes are judged by the error text and by
// comparing the folder with what it held before. Qt Test runs a slot once for each row of its
// _data partner, so a slot builds its own target folder and does not depend on another having run.
class TestPptxWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesDeck_data();
    void writesDeck();
    void writesEmptyDeck();
    void keepsHiddenSlidesAndNotes();
    void writesSlideWordsXmlCanCarry();
    void writesOnlyLinksThatCanWork();
    void refusesBadInput_data();
    void refusesBadInput();
    void keepsTargetWhenWritingFails_data();
    void keepsTargetWhenWritingFails();
    void neverReplacesTarget_data();
    void neverReplacesTarget();
    void readerRefusesADamagedEntry();

private:
    // Lives as long as the test object and holds source pictures that must stay out of the target
    // folder, where they would disturb the folder listings being compared.
    QTemporaryDir m_tempDir;
};

void TestPptxWriter::writesDeck_data()
{
    // Each character is one slide: p a PNG picture, j a JPEG picture, b a blank slide.
    QTest::addColumn<QString>("slides");
    QTest::addColumn<qint64>("widthEmu");
    QTest::addColumn<qint64>("heightEmu");
    QTest::newRow("three PNG slides, 16:9") << "ppp" << WideWidthEmu << WideHeightEmu;
    QTest::newRow("one PNG slide, 4:3") << "p" << qint64(9144000) << WideHeightEmu;
    // At 36000 EMU to the millimetre this is about 840 by 1189 mm, a size with no round numbers
    // that has to come through unrounded.
    QTest::newRow("JPEG between PNGs, portrait poster") << "pjp" << qint64(30240288) << qint64(42803763);
    QTest::newRow("blank slides first and in the middle") << "bpbp" << WideWidthEmu << WideHeightEmu;
    // Both limits are allowed values: 1 inch and 56 inches. The rows in refusesBadInput_data() lie
    // one EMU outside them.
    QTest::newRow("smallest and largest sides") << "p" << qint64(914400) << qint64(51206400);
}

void TestPptxWriter::writesDeck()
{
    QFETCH(QString, slides);
    QFETCH(qint64, widthEmu);
    QFETCH(qint64, heightEmu);
    QTemporaryDir folder;
    QVector<QString> pictures;
    // The pictures stay parallel to the characters: an empty path keeps the place of a blank
    // slide, so index i means the same slide in both lists.
    for (int i = 0; i < slides.size(); ++i) {
        const QChar kind = slides.at(i);
        pictures.append(kind == QLatin1Char('b') ? QString()
                                                 : makePicture(folder.path(), i, kind == QLatin1Char('j') ? "JPEG" : "PNG"));
    }
    const QString target = folder.filePath(QStringLiteral("out deck.pptx"));
    QString error;
    // The inner braces hold an iterator range, which gives one slide for each path, not a list of
    // two slides.
    QVERIFY2(KPptxWriter::write(target, widthEmu, heightEmu, {pictures.begin(), pictures.end()}, &error),
             qPrintable(error));
    QCOMPARE(error, QString());

    const KZipReader package(target);
    QVERIFY2(package.isOpen(), "the package is not a readable zip");
    // These parts belong to a deck whatever its slides are. No notes parts are listed, since none
    // of these slides has notes, and the exact comparison further down would fail on an extra one.
    const QStringList fixedParts{
        "[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "docProps/app.xml",
        "ppt/presentation.xml", "ppt/_rels/presentation.xml.rels", "ppt/presProps.xml",
        "ppt/viewProps.xml", "ppt/tableStyles.xml", "ppt/theme/theme1.xml",
        "ppt/slideMasters/slideMaster1.xml", "ppt/slideMasters/_rels/slideMaster1.xml.rels",
        "ppt/slideLayouts/slideLayout1.xml", "ppt/slideLayouts/_rels/slideLayout1.xml.rels"};
    QStringList expectedParts = fixedParts;
    // Part names count from 1, and a picture takes the number of its slide, not its place among
    // the pictures: "bpbp" gives image2.png and image4.png, with no image1 or image3.
    for (int i = 0; i < slides.size(); ++i) {
        expectedParts << QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1)
                      << QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(i + 1);
        if (!pictures[i].isEmpty()) {
            const QString media = QStringLiteral("ppt/media/image%1.%2")
                                      .arg(i + 1).arg(slides.at(i) == QLatin1Char('j') ? "jpeg" : "png");
            expectedParts << media;
            // PNG and JPEG data is compressed already, so it is stored without deflating. The byte
            // comparison that follows also proves that the writer did not encode the picture
            // again.
            QCOMPARE(package.method(media), ZIP_CM_STORE);
            QCOMPARE(package.part(media), readFile(pictures[i]));
        }
        const QByteArray slideXml = package.part(QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1));
        // The picture is the slide's background, so a blank slide must have no background element
        // at all.
        QCOMPARE(slideXml.contains("<p:bg>"), !pictures[i].isEmpty());
    }
    // The names come in package order, which the next check needs; sorting before it would lose
    // that order.
    QStringList actualParts = package.names();
    // Some readers stream the package, and need the content types first.
    QCOMPARE(actualParts.value(0), QStringLiteral("[Content_Types].xml"));
    // With both lists sorted, the comparison is about which parts exist. A lacking, extra or
    // doubled entry makes it fail.
    std::sort(actualParts.begin(), actualParts.end());
    std::sort(expectedParts.begin(), expectedParts.end());
    QCOMPARE(actualParts, expectedParts);
    for (const QString &part : qAsConst(actualParts)) {
        // Pictures were checked above as stored entries; the remaining parts must be deflated and
        // readable. Null marks an entry that could not be read, which a merely empty one would not
        // be.
        if (!part.startsWith(QLatin1String("ppt/media/"))) {
            QVERIFY2(package.method(part) == ZIP_CM_DEFLATE, qPrintable(part));
            QVERIFY2(!package.part(part).isNull(), qPrintable(part));
        }
    }
    // The source pictures lie in the same folder, so the listing is narrowed to names containing
    // that of the target. A leftover temporary file named after the target would show here.
    QCOMPARE(folderEntries(folder.path()).filter(QStringLiteral("out deck")), QStringList{"out deck.pptx"});

    // QSKIP leaves the function, so it comes after the checks that need no tool; those run on
    // every machine.
    if (!QFile::exists(toolPath("pptx-check")))
        QSKIP("the .pptx judges are not available");
    // The picture-deck shape means PNG backgrounds on every slide; other decks get the
    // general package and schema checks.
    const bool pictureDeck = !slides.contains(QLatin1Char('j')) && !slides.contains(QLatin1Char('b'));
    QByteArray output;
    int exitCode = 0;
    QStringList check{toolPath("pptx-check")};
    if (pictureDeck)
        check << QStringLiteral("--picture-deck");
    QVERIFY(runTool(check << target, &output, &exitCode));
    QVERIFY2(exitCode == 0, output.constData());
    // For the first row the expected line is "pptx-check: OK slides=3 size=12192000x6858000", so
    // the tool has to agree on count and size as well as exit with 0.
    QVERIFY2(output.contains(QStringLiteral("pptx-check: OK slides=%1 size=%2x%3")
                                 .arg(slides.size()).arg(widthEmu).arg(heightEmu).toUtf8()),
             output.constData());

    if (QStandardPaths::findExecutable(QStringLiteral("javac")).isEmpty())
        QSKIP("no JDK for pptx-inspect");
    QVERIFY(runTool({toolPath("pptx-inspect"), target}, &output, &exitCode));
    QVERIFY2(exitCode == 0, output.constData());
    // The merged output may start with other messages, so parsing begins at the first brace.
    const QJsonObject inspected = QJsonDocument::fromJson(output.mid(output.indexOf('{'))).object();
    QCOMPARE(inspected.value("slideCount").toInt(), slides.size());
    // JSON numbers are read as doubles, which hold whole numbers of this size exactly, so the cast
    // back to qint64 loses nothing.
    QCOMPARE(qint64(inspected.value("slideSize").toObject().value("widthEmu").toDouble()), widthEmu);
    QCOMPARE(qint64(inspected.value("slideSize").toObject().value("heightEmu").toDouble()), heightEmu);
    const QJsonArray inspectedSlides = inspected.value("slides").toArray();
    QCOMPARE(inspectedSlides.size(), slides.size());
    for (int i = 0; i < slides.size(); ++i) {
        const QJsonObject slide = inspectedSlides.at(i).toObject();
        // A blank slide may report any other kind of background; what counts is that no picture
        // strayed onto it from a neighbour.
        if (pictures[i].isEmpty()) {
            QVERIFY2(slide.value("background").toString() != QLatin1String("picture"), qPrintable(QString::number(i)));
            continue;
        }
        QCOMPARE(slide.value("background").toString(), QStringLiteral("picture"));
        const QJsonObject picture = slide.value("picture").toObject();
        QCOMPARE(picture.value("contentType").toString(),
                 slides.at(i) == QLatin1Char('j') ? QStringLiteral("image/jpeg") : QStringLiteral("image/png"));
        // 320 is the default width in makePicture(), so the picture was embedded at its own pixel
        // size whatever the slide measures.
        QCOMPARE(picture.value("widthPx").toInt(), 320);
        QVERIFY(picture.value("stretch").toBool());
        // The picture must not appear as a shape lying on the slide.
        QCOMPARE(slide.value("shapes").toInt(), 0);
    }
}

void TestPptxWriter::writesEmptyDeck()
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("empty.pptx"));
    QString error;
    QVERIFY2(KPptxWriter::write(target, WideWidthEmu, WideHeightEmu, {}, &error), qPrintable(error));
    const KZipReader package(target);
    const QByteArray presentation = package.part(QStringLiteral("ppt/presentation.xml"));
    QVERIFY(presentation.contains("<p:sldSz cx=\"12192000\" cy=\"6858000\"/>"));
    // With no slides the list element is left out altogether, not written empty.
    QVERIFY(!presentation.contains("sldIdLst"));
    QVERIFY(!package.names().contains(QStringLiteral("ppt/slides/slide1.xml")));

    if (!QFile::exists(toolPath("pptx-check")))
        QSKIP("the .pptx judges are not available");
    QByteArray output;
    int exitCode = 0;
    QVERIFY(runTool({toolPath("pptx-check"), QStringLiteral("--picture-deck"), target}, &output, &exitCode));
    QVERIFY2(exitCode == 0 && output.contains("pptx-check: OK slides=0 size=12192000x6858000"), output.constData());
}

// Hidden slides are written hidden; notes pages come with their master and its theme,
// only for slides that have notes, and our reader gets the text back as it went in.
void TestPptxWriter::keepsHiddenSlidesAndNotes()
{
    QTemporaryDir folder;
    const QString picture = makePicture(folder.path(), 1, "PNG");
    const QString target = folder.filePath(QStringLiteral("notes.pptx"));
    QString error;
    // The fields are picture, hidden flag and notes. The first notes hold \r and \v, two different
    // breaks that must not be merged; the last ones hold XML's special characters, a control
    // character and a closing line break.
    QVERIFY2(KPptxWriter::write(target, WideWidthEmu, WideHeightEmu,
                                {{picture, false, QStringLiteral("Intro\rSecond\vline")},
                                 {picture, true, QString()},
                                 {picture, true, QStringLiteral("答案 & <notes>\x01\n")}},
                                &error),
             qPrintable(error));
    const KZipReader package(target);
    const QStringList names = package.names();
    for (const char *part : {"ppt/notesMasters/notesMaster1.xml", "ppt/notesMasters/_rels/notesMaster1.xml.rels",
                             "ppt/theme/theme2.xml", "ppt/notesSlides/notesSlide1.xml", "ppt/notesSlides/notesSlide3.xml"})
        QVERIFY2(names.contains(QLatin1String(part)), part);
    // A notes page takes the number of its slide, so notes on slides 1 and 3 leave a gap at 2
    // instead of moving up.
    QVERIFY(!names.contains(QStringLiteral("ppt/notesSlides/notesSlide2.xml")));
    QVERIFY(package.part(QStringLiteral("ppt/presentation.xml")).contains("<p:notesMasterIdLst>"));

    KPptxDeck deck;
    QVERIFY2(KPptxReader::read(target, &deck, &error), qPrintable(error));
    QCOMPARE(deck.slides.size(), 3);
    const QVector<bool> hidden{deck.slides[0].bHidden, deck.slides[1].bHidden, deck.slides[2].bHidden};
    QCOMPARE(hidden, (QVector<bool>{false, true, true}));
    QCOMPARE(deck.slides[0].strNotes, QStringLiteral("Intro\rSecond\vline"));
    QCOMPARE(deck.slides[1].strNotes, QString());
    // The ampersand and angle brackets survive, but \x01, which XML 1.0 cannot hold, and the
    // closing line break do not come back.
    QCOMPARE(deck.slides[2].strNotes, QStringLiteral("答案 & <notes>"));

    if (!QFile::exists(toolPath("pptx-check")))
        QSKIP("the .pptx judges are not available");
    QByteArray output;
    int exitCode = 0;
    QVERIFY(runTool({toolPath("pptx-check"), QStringLiteral("--picture-deck"), target}, &output, &exitCode));
    QVERIFY2(exitCode == 0, output.constData());
}

// The words over the picture come from decks and hosts that may hold control characters:
// they are left out, line breaks kept, and the slide stays XML.
void TestPptxWriter::writesSlideWordsXmlCanCarry()
{
    QTemporaryDir folder;
    KPptxPictureSlide slide{makePicture(folder.path(), 1, "PNG"), false, QString()};
    slide.strTitle = QStringLiteral("Ti\x01tle & <x>");
    slide.strText = QStringLiteral("one\x02\ntwo");
    const QString target = folder.filePath(QStringLiteral("words.pptx"));
    QString error;
    QVERIFY2(KPptxWriter::write(target, WideWidthEmu, WideHeightEmu, {slide}, &error), qPrintable(error));
    const QByteArray xml = KZipReader(target).part(QStringLiteral("ppt/slides/slide1.xml"));
    // The title goes into the name and the text into the description. The line break has to be
    // written as &#10;, because an XML parser turns a raw one inside an attribute into a space.
    QVERIFY2(xml.contains("name=\"Title &amp; &lt;x&gt;\" descr=\"one&#10;two\""), xml.constData());
    QXmlStreamReader reader(xml);
    // atEnd() also becomes true at an error, so the loop ends on broken XML and the check after it
    // tells the two cases apart.
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

void TestPptxWriter::writesOnlyLinksThatCanWork()
{
    QTemporaryDir folder;
    const QString picture = makePicture(folder.path(), 1, "PNG");
    const QString target = folder.filePath(QStringLiteral("links.pptx"));
    // Position and size get different values, so fields swapped on the way through the file would
    // not compare equal. The width can be set to zero to make an area that cannot be clicked.
    const auto area = [](KPptxLink::Action action, const QString &address, int slide, qint64 width = 100) {
        KPptxLink link;
        link.nX = 1;
        link.nY = 2;
        link.nWidth = width;
        link.nHeight = 3;
        link.action = action;
        link.strAddress = address;
        link.nSlide = slide;
        return link;
    };
    KPptxPictureSlide first(picture);
    // Three of these eight are to survive: the web address, whose special characters need
    // escaping, the jump to slide 2 and the jump to the last slide. The others have a file or
    // javascript address, a target beyond the two slides, no width, or 0 as their action. Slides
    // count from 1 here, so 2 is the last valid target and 3 the first invalid one.
    first.links = {area(KPptxLink::OpenAddress, QStringLiteral("https://example.org/?q=<&>\""), 0),
                   area(KPptxLink::OpenAddress, QStringLiteral("file:///etc/passwd"), 0),
                   area(KPptxLink::OpenAddress, QStringLiteral("javascript:alert(1)"), 0),
                   area(KPptxLink::JumpToSlide, QString(), 2),
                   area(KPptxLink::JumpToSlide, QString(), 3),
                   area(KPptxLink::PreviousSlide, QString(), 0, 0),
                   area(KPptxLink::Action(0), QString(), 0),
                   area(KPptxLink::LastSlide, QString(), 0)};
    first.transition.nEffect = 1;
    // 750 ms comes back exactly from a slide without AlternateContent, while the 1234 ms of the
    // second slide has to be spelled out in p14:dur.
    first.transition.nDurationMs = 750;
    KPptxPictureSlide second(picture);
    second.transition.nDurationMs = 1234;
    second.transition.bAdvanceOnTime = true;
    QString error;
    QVERIFY2(KPptxWriter::write(target, WideWidthEmu, WideHeightEmu, {first, second}, &error), qPrintable(error));

    KPptxDeck deck;
    QVERIFY2(KPptxReader::read(target, &deck, &error), qPrintable(error));
    // The kept links must also come back in their old order, with address and area unchanged.
    QCOMPARE(deck.slides[0].links, (QVector<KPptxLink>{first.links[0], first.links[3], first.links[7]}));
    QVERIFY(deck.slides[0].transition == first.transition);
    QVERIFY(deck.slides[1].transition == second.transition);
    // An exact duration only where no speed says it.
    const KZipReader package(target);
    QVERIFY(!package.part(QStringLiteral("ppt/slides/slide1.xml")).contains("AlternateContent"));
    QVERIFY(package.part(QStringLiteral("ppt/slides/slide2.xml")).contains("p14:dur=\"1234\""));

    if (!QFile::exists(toolPath("pptx-check")))
        QSKIP("the .pptx judges are not available");
    QByteArray output;
    int exitCode = 0;
    QVERIFY(runTool({toolPath("pptx-check"), QStringLiteral("--picture-deck"), target}, &output, &exitCode));
    QVERIFY2(exitCode == 0, output.constData());
}

void TestPptxWriter::refusesBadInput_data()
{
    // Paths are relative to a fresh folder holding "file.txt" (a regular file), "sub"
    // (a folder) and "good.png".
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<qint64>("widthEmu");
    QTest::addColumn<qint64>("heightEmu");
    QTest::addColumn<QString>("reason");
    const qint64 w = WideWidthEmu;
    const qint64 h = WideHeightEmu;
    QTest::newRow("target inside a regular file") << "file.txt/out.pptx" << QStringList{"good.png"} << w << h << "is not a folder";
    QTest::newRow("target in a missing folder") << "missing/out.pptx" << QStringList{"good.png"} << w << h << "does not exist";
    QTest::newRow("target is a folder") << "sub" << QStringList{"good.png"} << w << h << "it is a folder";
    // The good picture comes first, so a bad one later in the list must still refuse the whole
    // deck.
    QTest::newRow("picture missing") << "out.pptx" << QStringList{"good.png", "gone.png"} << w << h << "gone.png cannot be read";
    QTest::newRow("picture is a folder") << "out.pptx" << QStringList{"sub"} << w << h << "sub cannot be read";
    QTest::newRow("picture is not a picture") << "out.pptx" << QStringList{"file.txt"} << w << h << "neither a PNG nor a JPEG";
    // One EMU below the smallest side, which itself is accepted; the rows after it step over the
    // other limits in the same way.
    QTest::newRow("slide too narrow") << "out.pptx" << QStringList{"good.png"} << qint64(914399) << h << "outside 914400 to 51206400";
    QTest::newRow("slide too wide") << "out.pptx" << QStringList{"good.png"} << qint64(51206401) << h << "outside";
    QTest::newRow("slide too low") << "out.pptx" << QStringList{"good.png"} << w << qint64(914399) << "outside";
    QTest::newRow("slide too tall") << "out.pptx" << QStringList{"good.png"} << w << qint64(51206401) << "outside";
    // There are no pictures here, so the size is checked even for an empty deck.
    QTest::newRow("slide size zero") << "out.pptx" << QStringList{} << qint64(0) << qint64(0) << "outside";
    QTest::newRow("no file name") << "" << QStringList{} << w << h << "no file name given";
}

void TestPptxWriter::refusesBadInput()
{
    QFETCH(QString, target);
    QFETCH(QStringList, pictures);
    QFETCH(qint64, widthEmu);
    QFETCH(qint64, heightEmu);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QDir dir(folder.path());
    QFile textFile(dir.filePath(QStringLiteral("file.txt")));
    QVERIFY(textFile.open(QIODevice::WriteOnly) && textFile.write("not a picture") > 0);
    textFile.close();
    QVERIFY(dir.mkdir(QStringLiteral("sub")));
    // The picture is made elsewhere and copied, so the folder holds it under the name the rows use
    // and nothing else is added.
    QVERIFY(QFile::copy(makePicture(m_tempDir.path(), 1, "PNG"), dir.filePath(QStringLiteral("good.png"))));
    // Taken once the fixtures are in place, so a difference afterwards can only come from the
    // write.
    const QStringList before = folderEntries(folder.path());

    QVector<KPptxPictureSlide> pictureFiles;
    for (const QString &picture : pictures)
        pictureFiles.append(dir.filePath(picture));
    // An empty name must stay empty: filePath() would turn it into the path of the folder, which
    // is a different case with its own row.
    const QString targetPath = target.isEmpty() ? QString() : dir.filePath(target);
    QString error;
    QVERIFY(!KPptxWriter::write(targetPath, widthEmu, heightEmu, pictureFiles, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // The message shows the path with the platform's separators, so the expected path is converted
    // as well. Without a file name there is no path to look for.
    if (!target.isEmpty())
        QVERIFY2(error.contains(QDir::toNativeSeparators(targetPath)), qPrintable(error));
    QCOMPARE(folderEntries(folder.path()), before);
    // The listing above does not look into folders, so "sub" is checked separately for anything
    // written inside it.
    QCOMPARE(folderEntries(dir.filePath(QStringLiteral("sub"))), QStringList());
    // A null error pointer is allowed.
    QVERIFY(!KPptxWriter::write(targetPath, widthEmu, heightEmu, pictureFiles, nullptr));
}

void TestPptxWriter::keepsTargetWhenWritingFails_data()
{
    QTest::addColumn<bool>("cancelled"); // else the disk fills
    QTest::addColumn<QString>("reason");
    QTest::newRow("the disk fills") << false << "writing the package failed";
    QTest::newRow("cancelled half-way") << true << "cancelled";
}

// A write that ends half-way, as on a full disk or at a cancel (Ctrl-C while saving): no
// file of that name and no partial package is left, and the files beside it stay as they
// were. The file size limit makes every write beyond it fail with EFBIG.
void TestPptxWriter::keepsTargetWhenWritingFails()
{
    QFETCH(bool, cancelled);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("deck.pptx"));
    const QString neighbour = folder.filePath(QStringLiteral("deck_1.pptx"));
    const QByteArray previous = "the previous deck";
    QFile existing(neighbour);
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write(previous) == previous.size());
    existing.close();
    // Noise does not compress: the picture alone is far beyond the limit.
    QImage noise(600, 600, QImage::Format_RGB32);
    // A fixed seed gives the same noise on each run. The unsigned arithmetic wraps at 32 bits by
    // definition; the first step gives 1664525 + 1013904223 = 1015568748, and shifting by 8 leaves
    // the 24 bits of a colour, 3967065.
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, seed >> 8);
        }
    }
    const QString picture = m_tempDir.filePath(QStringLiteral("noise.png"));
    // The picture has to be saved before the limit is set, since the limit holds for the whole
    // process and would stop this file too.
    QVERIFY(noise.save(picture, "PNG"));
    const QStringList before = folderEntries(folder.path());

    rlimit saved;
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // By default SIGXFSZ ends the process. It is ignored before the limit takes effect, so that an
    // oversized write returns an error to the writer instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Just the soft limit is lowered, to 65536 bytes; the hard limit stays, which lets the process
    // raise the soft one again afterwards. The picture has 1080000 bytes of colour before
    // encoding.
    limited.rlim_cur = 64 * 1024;
    if (!cancelled)
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    // The cancel comes once the package is being written.
    int polls = 0;
    QString error;
    // In the cancelled row the third poll is the first to answer true. In the other row the &&
    // stops before the counter, so the callback keeps answering false and the file size limit
    // alone ends the write.
    const bool written = KPptxWriter::write(target, WideWidthEmu, WideHeightEmu, {{picture}, {picture}, {picture}},
                                            &error, nullptr, [&] { return cancelled && ++polls > 2; });
    // Limit and handler are restored before the first check of the result, because a failing check
    // returns at once and would leave them in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)) && error.contains(reason), qPrintable(error));
    QCOMPARE(readFile(neighbour), previous);
    QCOMPARE(folderEntries(folder.path()), before);
}

// Another export may own the name before the save starts or take it while the package is
// being written; either way its file stays as it is and this save fails saying so.
void TestPptxWriter::neverReplacesTarget_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("refusal"); // of the folder's file system (KLinklessDisk)
    // Three kinds of disk times two moments give six rows. The refusal travels as an int and is
    // cast back to the enum in the test.
    for (const auto &[disk, refusal] : {std::pair{"", KLinklessDisk::NoRefusal},
                                        std::pair{", on a disk without hard links", KLinklessDisk::NoHardLinks},
                                        std::pair{", on a disk without hard links or a rename that refuses to replace",
                                                  KLinklessDisk::NoHardLinksNorExclusiveRename}}) {
        QTest::addRow("there before%s", disk) << true << int(refusal);
        QTest::addRow("appears while writing%s", disk) << false << int(refusal);
    }
}

void TestPptxWriter::neverReplacesTarget()
{
    QFETCH(bool, before);
    QFETCH(int, refusal);
    // A named object, so it stays in place until the test ends and covers both writes below.
    const KLinklessDisk disk{KLinklessDisk::Refusal(refusal)};
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("deck.pptx"));
    const QByteArray theirs = "another export's deck";
    // NewOnly makes the open fail if the name is taken, so this helper cannot itself overwrite a
    // file, and its result tells whether the name was really won.
    const auto takeName = [&] {
        QFile existing(target);
        return existing.open(QIODevice::WriteOnly | QIODevice::NewOnly) && existing.write(theirs) == theirs.size();
    };
    if (before)
        QVERIFY(takeName());
    // Starting from "before" keeps the callback from trying to take the name a second time.
    bool taken = before;
    QString error;
    bool exists = false;
    const QString picture = makePicture(m_tempDir.path(), 2, "PNG");
    // The first poll puts the other file in place, in the midst of the save. The comma expression
    // then yields false, so the save is not cancelled and has to notice the taken name by itself.
    const bool written = KPptxWriter::write(target, WideWidthEmu, WideHeightEmu, {{picture}}, &error, &exists,
                                            [&] { return !taken && (taken = takeName(), false); });
    QVERIFY(!written);
    // The flag separates a taken name from other failures, so a caller need not read the message.
    QVERIFY(exists);
    // Two wordings are accepted, as the rows differ in when the name is taken.
    QVERIFY2(error.contains(QStringLiteral("exists already")) || error.contains(QStringLiteral("appeared")),
             qPrintable(error));
    QCOMPARE(readFile(target), theirs);
    // The other export's file is alone in the folder, so the refused save has cleared away its own
    // partial package.
    QCOMPARE(folderEntries(folder.path()), QStringList{"deck.pptx"});

    // A free name is written as usual and the cancel callback is asked while writing.
    int polls = 0;
    const QString other = folder.filePath(QStringLiteral("deck-2.pptx"));
    QVERIFY2(KPptxWriter::write(other, WideWidthEmu, WideHeightEmu, {{picture}}, &error, &exists,
                                [&] { return ++polls, false; }),
             qPrintable(error));
    // The flag is still true from the refused save, so this shows that a successful write sets it
    // back.
    QVERIFY(!exists);
    QVERIFY(polls > 0);
    QCOMPARE(KZipReader(other).part(QStringLiteral("ppt/media/image1.png")), readFile(picture));
}

// The checks above trust the independent reader: a damaged entry must read as damaged.
void TestPptxWriter::readerRefusesADamagedEntry()
{
    QTemporaryDir folder;
    const QString picture = makePicture(folder.path(), 1, "PNG");
    const QString target = folder.filePath(QStringLiteral("deck.pptx"));
    QString error;
    QVERIFY2(KPptxWriter::write(target, WideWidthEmu, WideHeightEmu, {picture}, &error), qPrintable(error));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray pictureBytes = readFile(picture);
    // Pictures are stored as they are, so their bytes lie in the package verbatim.
    const int at = bytes.indexOf(pictureBytes);
    // A zip entry has a header before its data, so the picture cannot start at offset 0; -1 would
    // mean that it was not stored verbatim.
    QVERIFY(at > 0);
    // XOR with a value other than zero always changes the byte. The length stays the same, so all
    // offsets in the zip still fit and the damage is confined to the picture, whose checksum no
    // longer matches.
    bytes[at + pictureBytes.size() / 2] = char(bytes[at + pictureBytes.size() / 2] ^ 0x5a);
    // Reading the file left the position at its end, so it goes back to the start to overwrite
    // instead of append.
    QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
    file.close();

    const KZipReader package(target);
    QVERIFY(package.isOpen());
    QVERIFY(package.part(QStringLiteral("ppt/media/image1.png")).isNull());
    // The damage to one entry must not make the others unreadable.
    QVERIFY(!package.part(QStringLiteral("ppt/presentation.xml")).isNull());
    QVERIFY(package.part(QStringLiteral("ppt/no such part.xml")).isNull());
    // A part that does not exist also reads as null; the method -1 tells it from one that exists
    // but is damaged.
    QCOMPARE(package.method(QStringLiteral("ppt/no such part.xml")), -1);
}

// No GUI application is needed, as the pictures are painted into a QImage, so the test runs
// without a display.
QTEST_GUILESS_MAIN(TestPptxWriter)

#include "tst_pptxwriter.moc"
