// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the converter's copy of a long deck is cut into decks of consecutive slides.
#include <kconverterdeckparts.h>

#include <kdeckpackage.h>
#include <kzipreader.h>

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every part built here declares the same four prefixes, so fragments can use a:, r:, p: or p14:
// wherever they are placed. It has to stay above BeforeSlides, whose initialiser reads it: globals
// of one source file are initialised from top to bottom.
const QByteArray PresentationNamespaces =
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
    "xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\"";

QByteArray slideList(int first, int last)
{
    // Both ends are included and slides count from 1, so slide 1 becomes id 256 with rId101, and
    // slide 501 becomes id 756 with rId601. A first beyond last gives an empty list.
    QByteArray list;
    for (int i = first; i <= last; ++i)
        list += "\n  <p:sldId id=\"" + QByteArray::number(255 + i) + "\" r:id=\"rId" + QByteArray::number(100 + i) + "\"/>";
    return list;
}

// What surrounds the slide list, with a list of the same name in a section that must stay.
const QByteArray BeforeSlides = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<p:presentation "
                                + PresentationNamespaces
                                + "><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst>"
                                  "<p:sldIdLst>";
// The leading line break belongs here because slideList() puts one before each entry but none
// after the last. The section's list names id 256, which is slide 1.
const QByteArray AfterSlides = "\n</p:sldIdLst><p:sldSz cx=\"12192000\" cy=\"6858000\"/><p:extLst><p:ext uri=\"{521415D9}\">"
                               "<p14:sectionLst><p14:section name=\"A\"><p14:sldIdLst><p14:sldId id=\"256\"/></p14:sldIdLst>"
                               "</p14:section></p14:sectionLst></p:ext></p:extLst></p:presentation>";

QByteArray presentation(int slideCount)
{
    return BeforeSlides + slideList(1, slideCount) + AfterSlides;
}

QByteArray part(const char *root, const QByteArray &shapes)
{
    // The root name comes without its prefix, as in "sld". The same wrapping serves slides,
    // layouts and masters.
    return "<p:" + QByteArray(root) + " " + PresentationNamespaces + "><p:cSld><p:spTree>" + shapes
           + "</p:spTree></p:cSld></p:" + root + ">";
}

QByteArray shape(const QByteArray &placeholder, const QByteArray &paragraph)
{
    // An empty placeholder makes this an ordinary text box, and an empty paragraph leaves the
    // shape without text. The rows combine the two to tell a slide number field from a slide
    // number placeholder.
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"\"/><p:cNvSpPr/><p:nvPr>" + placeholder
           + "</p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:p>" + paragraph + "</a:p></p:txBody></p:sp>";
}

const QByteArray SlideNumberField = "<a:fld id=\"{B6F15528}\" type=\"slidenum\"><a:t>7</a:t></a:fld>";
const QByteArray SlideNumberPlaceholder = "<p:ph type=\"sldNum\" idx=\"12\"/>";

// A deck of slideCount slides of plain text; `parts` replaces or adds parts.
bool writeDeck(const QString &path, int slideCount, const KDeckPackage::Parts &parts)
{
    KDeckPackage::Parts deck;
    deck[QStringLiteral("_rels/.rels")] =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"ppt/presentation.xml\"/></Relationships>";
    deck[QStringLiteral("ppt/presentation.xml")] = presentation(slideCount);
    // The master carries a slide number field inside a placeholder in each default deck, so the
    // plain rows also show that this alone does not prevent cutting.
    deck[QStringLiteral("ppt/slideMasters/slideMaster1.xml")] = part("sldMaster", shape(SlideNumberPlaceholder, SlideNumberField));
    for (int i = 1; i <= slideCount; ++i)
        deck[QStringLiteral("ppt/slides/slide%1.xml").arg(i)] = part("sld", shape("", "<a:r><a:t>Slide</a:t></a:r>"));
    // The caller's parts go in last, so an entry for slide7.xml takes the place of the plain one,
    // while a layout, which the default deck lacks, is added.
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it)
        deck[it.key()] = it.value();
    return KDeckPackage::write(path, deck);
}

} // namespace

// Each test writes a synthetic deck, lets KConverterDeckParts read it, and then checks either
// where the cuts fall or the bytes of the decks written. Slides that show their number must stay
// in one deck: in a deck starting at slide 501, that slide would be numbered 1.
class TestConverterDeckParts : public QObject
{
    Q_OBJECT

private slots:
    void cutsOnlyWhatDrawsTheSame_data();
    void cutsOnlyWhatDrawsTheSame();
    void writesPartsThatListTheirSlides();

private:
    // Shared by both tests, which use different file names; the data rows overwrite deck.pptx one
    // after another.
    QTemporaryDir m_tempDir;
};

void TestConverterDeckParts::cutsOnlyWhatDrawsTheSame_data()
{
    QTest::addColumn<int>("slideCount");
    QTest::addColumn<KDeckPackage::Parts>("parts");
    QTest::addColumn<QVector<int>>("firstSlides");

    const QString slide = QStringLiteral("ppt/slides/slide7.xml");
    const QString master = QStringLiteral("ppt/slideMasters/slideMaster1.xml");
    const QString layout = QStringLiteral("ppt/slideLayouts/slideLayout1.xml");
    const QString presentationPart = QStringLiteral("ppt/presentation.xml");
    QTest::newRow("500 slides") << 500 << KDeckPackage::Parts() << QVector<int>{1};
    // One slide over 500 is enough for a second deck, here holding slide 501 alone.
    QTest::newRow("501 slides") << 501 << KDeckPackage::Parts() << QVector<int>{1, 501};
    QTest::newRow("1,200 slides") << 1200 << KDeckPackage::Parts() << QVector<int>{1, 501, 1001};
    QTest::newRow("a slide number field on a slide")
        << 1200 << KDeckPackage::Parts{{slide, part("sld", shape("", SlideNumberField))}} << QVector<int>{1};
    // No field appears on this slide, so the placeholder by itself has to prevent the cut.
    QTest::newRow("a slide number placeholder on a slide, its text from the layout")
        << 1200 << KDeckPackage::Parts{{slide, part("sld", shape(SlideNumberPlaceholder, ""))}} << QVector<int>{1};
    QTest::newRow("a slide number in a text box of the master")
        << 1200 << KDeckPackage::Parts{{master, part("sldMaster", shape("", SlideNumberField))}} << QVector<int>{1};
    // No slide has a relationship to this layout, yet its field still has to count, even one level
    // down in a group.
    QTest::newRow("a slide number in a text box of a layout, in a group")
        << 1200 << KDeckPackage::Parts{{layout, part("sldLayout", "<p:grpSp>" + shape("", SlideNumberField) + "</p:grpSp>")}}
        << QVector<int>{1};
    // The same field as in the row above, but in a placeholder. Slides do not draw a layout's
    // placeholders, so the deck is still cut.
    QTest::newRow("a slide number in a layout's placeholder, shown by no slide")
        << 1200 << KDeckPackage::Parts{{layout, part("sldLayout", shape(SlideNumberPlaceholder, SlideNumberField))}}
        << QVector<int>{1, 501, 1001};
    const QString slideText = QString::fromUtf8(part("sld", shape("", SlideNumberField)));
    // In UTF-16 each ASCII letter is followed by a zero byte, so a plain byte search for
    // "slidenum" would miss the field. The mark ff fe announces little-endian, the order utf16()
    // yields on a little-endian machine; the size is doubled because it counts 16-bit units.
    QTest::newRow("a slide in UTF-16")
        << 1200
        << KDeckPackage::Parts{{slide, QByteArray("\xff\xfe")
                                           + QByteArray(reinterpret_cast<const char *>(slideText.utf16()), slideText.size() * 2)}}
        << QVector<int>{1};
    // A lone e9 before a space is invalid UTF-8. It sits in an XML comment, so only the encoding
    // differs from a deck that is cut in three.
    QTest::newRow("a presentation part that is not UTF-8")
        << 1200 << KDeckPackage::Parts{{presentationPart, presentation(1200).replace("<p:sldSz", "<!-- \xe9 --><p:sldSz")}}
        << QVector<int>{1};
    QTest::newRow("a slide list that names fewer slides than the deck has")
        << 1200 << KDeckPackage::Parts{{presentationPart, presentation(1199)}} << QVector<int>{1};
    // The presentation part is still in the package, but no relationship leads to it.
    QTest::newRow("no main part named")
        << 1200 << KDeckPackage::Parts{{QStringLiteral("_rels/.rels"), "<Relationships/>"}} << QVector<int>{1};
}

void TestConverterDeckParts::cutsOnlyWhatDrawsTheSame()
{
    QFETCH(int, slideCount);
    QFETCH(KDeckPackage::Parts, parts);
    QFETCH(QVector<int>, firstSlides);
    const QString deck = m_tempDir.filePath(QStringLiteral("deck.pptx"));
    QVERIFY(writeDeck(deck, slideCount, parts));
    KConverterDeckParts deckParts;
    QString reason;
    // Reading must succeed for the uncuttable decks too: they come back as a single part, not as
    // an error.
    QVERIFY2(deckParts.read(deck, slideCount, [] { return false; }, &reason), qPrintable(reason));
    QVector<int> first;
    int slides = 0;
    for (int i = 0; i < deckParts.count(); ++i) {
        first.append(deckParts.firstSlide(i));
        slides += deckParts.slideCount(i);
    }
    QCOMPARE(first, firstSlides);
    // First slides alone do not show where the last deck ends; the counts do, as in 500 + 500 +
    // 200 = 1200.
    QCOMPARE(slides, slideCount);
}

void TestConverterDeckParts::writesPartsThatListTheirSlides()
{
    const QString deck = m_tempDir.filePath(QStringLiteral("long.pptx"));
    QVERIFY(writeDeck(deck, 1200, {}));
    KConverterDeckParts deckParts;
    QString reason;
    QVERIFY2(deckParts.read(deck, 1200, [] { return false; }, &reason), qPrintable(reason));
    // Checked before the loop, which indexes the three ranges below by part number.
    QCOMPARE(deckParts.count(), 3);
    const KZipReader source(deck);
    const QVector<QPair<int, int>> slides{{1, 500}, {501, 1000}, {1001, 1200}};
    for (int i = 0; i < deckParts.count(); ++i) {
        const QString partPath = m_tempDir.filePath(QStringLiteral("part-%1.pptx").arg(i + 1));
        QVERIFY2(deckParts.write(i, partPath, &reason), qPrintable(reason));
        const KZipReader written(partPath);
        QVERIFY(written.isOpen());
        // Equal counts, together with the comparison of every source name below, rule out both
        // lost and added parts. Slides that a deck no longer lists therefore stay in its package.
        QCOMPARE(written.names().size(), source.names().size());
        for (const QString &name : source.names()) {
            // Only the slide list may change, and the comparison is byte for byte. The second deck
            // lists ids 756 to 1255, while its section list must still name 256.
            const QByteArray expected = name == QLatin1String("ppt/presentation.xml")
                                            ? BeforeSlides + slideList(slides[i].first, slides[i].second) + AfterSlides
                                            : source.part(name);
            QVERIFY2(written.part(name) == expected, qPrintable(name));
        }
    }
}

QTEST_GUILESS_MAIN(TestConverterDeckParts)
#include "tst_converterdeckparts.moc"
