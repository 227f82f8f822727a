// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kimpressdeckmessage.h>

#include <QtTest>

// The presentation the extension reads inside LibreOffice and hands to its companion: the
// companion's dialog, pictures and loss report must see every part of it as read.
class TestImpressDeckMessage : public QObject
{
    Q_OBJECT

private slots:
    void keepsEveryPart();
    // Qt Test pairs this slot by name with the one lacking _data and runs that one once for each
    // row added here.
    void refusesWhatIsNotAMessage_data();
    void refusesWhatIsNotAMessage();
    void refusesEveryShortenedMessage();
};

namespace {

// Every field away from its default, so that one left out of the message shows.
KImpressDeck::Contents fullContents()
{
    // The messages in these tests all start from this value, so a field added to the deck
    // structures needs a value here and a check in compareSlides() or keepsEveryPart().
    KImpressDeck::Contents contents;
    contents.strName = QStringLiteral("Quarterly – 季度.pptx");
    contents.strFilePath = QStringLiteral("/home/a/Quarterly – 季度.pptx");
    contents.deck.slideWidthEmu = 12192000;
    contents.deck.slideHeightEmu = 6858000;

    KPptxSlide slide;
    slide.bHidden = true;
    // The two kinds of break must come back as they were, neither merged nor turned into a
    // newline.
    slide.strNotes = QStringLiteral("first\rsecond\vline");
    slide.strTitle = QStringLiteral("Title");
    // The second description is empty and must keep its place, or "a map" would move from the
    // third picture to the second.
    slide.pictureDescriptions = QStringList{QStringLiteral("a chart"), QString(), QStringLiteral("a map")};
    slide.requestedFonts = QStringList{QStringLiteral("Calibri Light"), QStringLiteral("微软雅黑")};
    slide.transition.nEffect = 17;
    slide.transition.nDurationMs = 750;
    slide.transition.bAdvanceOnClick = false;
    slide.transition.bAdvanceOnTime = true;
    slide.transition.nAdvanceAfterMs = 3000;
    KPptxLink web;
    web.nX = 1;
    web.nY = 2;
    web.nWidth = 3000000000LL; // beyond 32 bits
    web.nHeight = 4;
    web.strAddress = QStringLiteral("https://example.org/?q=1");
    web.bHover = true;
    web.bInText = true;
    web.strWords = QStringLiteral("see here");
    KPptxLink jump;
    jump.action = KPptxLink::JumpToSlide;
    jump.nSlide = 2;
    slide.links = {web, jump};
    slide.bLinkedPicture = true;
    slide.bEpsPicture = true;
    slide.bDroppedLink = true;
    slide.bJumpToMissingSlide = true;
    slide.bMalformedAddress = true;
    slide.bAddressWithCredentials = true;
    slide.bAddressWithControls = true;
    slide.bMailFieldsDropped = true;
    slide.bUnplacedLink = true;
    slide.bLinksLeftOut = true;
    slide.bApproximatedTransition = true;
    slide.bTransitionSound = true;
    slide.bAnimation = true;
    // The second slide keeps its defaults, so a flag or text carried over from the first one while
    // decoding would show.
    contents.deck.slides = {slide, KPptxSlide()};

    KPptxPresentationState &presentation = contents.deck.presentation;
    presentation.slideShow.kind = KPptxSlideShow::Kiosk;
    presentation.slideShow.bLoop = true;
    presentation.slideShow.bUseTimings = false;
    presentation.sections = {{QStringLiteral("Intro"), 1}, {QStringLiteral("Rest"), 1}};
    // Six different texts, so that two of them read back in the wrong order do not compare equal.
    presentation.properties = {QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("K"),
                               QStringLiteral("C"), QStringLiteral("zh-CN")};
    return contents;
}

// A failed check returns from this function alone: the test counts as failed, but the loop in
// keepsEveryPart() still goes on to the next slide.
void compareSlides(const KPptxSlide &actual, const KPptxSlide &expected)
{
    QCOMPARE(actual.bHidden, expected.bHidden);
    QCOMPARE(actual.strNotes, expected.strNotes);
    QCOMPARE(actual.strTitle, expected.strTitle);
    QCOMPARE(actual.pictureDescriptions, expected.pictureDescriptions);
    QCOMPARE(actual.requestedFonts, expected.requestedFonts);
    QVERIFY(actual.transition == expected.transition);
    QVERIFY(actual.links == expected.links);
    QCOMPARE(actual.bLinkedPicture, expected.bLinkedPicture);
    QCOMPARE(actual.bEpsPicture, expected.bEpsPicture);
    QCOMPARE(actual.bDroppedLink, expected.bDroppedLink);
    QCOMPARE(actual.bJumpToMissingSlide, expected.bJumpToMissingSlide);
    QCOMPARE(actual.bMalformedAddress, expected.bMalformedAddress);
    QCOMPARE(actual.bAddressWithCredentials, expected.bAddressWithCredentials);
    QCOMPARE(actual.bAddressWithControls, expected.bAddressWithControls);
    QCOMPARE(actual.bMailFieldsDropped, expected.bMailFieldsDropped);
    QCOMPARE(actual.bUnplacedLink, expected.bUnplacedLink);
    QCOMPARE(actual.bLinksLeftOut, expected.bLinksLeftOut);
    QCOMPARE(actual.bApproximatedTransition, expected.bApproximatedTransition);
    QCOMPARE(actual.bTransitionSound, expected.bTransitionSound);
    QCOMPARE(actual.bAnimation, expected.bAnimation);
}

} // namespace

void TestImpressDeckMessage::keepsEveryPart()
{
    const KImpressDeck::Contents sent = fullContents();
    KImpressDeck::Contents received;
    QVERIFY(KImpressDeckMessage::decode(KImpressDeckMessage::encode(sent), &received));
    QCOMPARE(received.strName, sent.strName);
    QCOMPARE(received.strFilePath, sent.strFilePath);
    QCOMPARE(received.deck.slideWidthEmu, sent.deck.slideWidthEmu);
    QCOMPARE(received.deck.slideHeightEmu, sent.deck.slideHeightEmu);
    // A different count ends the test here, so the loop below cannot index past the slides
    // received.
    QCOMPARE(received.deck.slides.size(), sent.deck.slides.size());
    for (int i = 0; i < sent.deck.slides.size(); ++i)
        compareSlides(received.deck.slides[i], sent.deck.slides[i]);
    QVERIFY(received.deck.presentation.slideShow == sent.deck.presentation.slideShow);
    QVERIFY(received.deck.presentation.sections == sent.deck.presentation.sections);
    QVERIFY(received.deck.presentation.properties == sent.deck.presentation.properties);
}

// Each row but the empty one is a whole message with a single thing wrong, so a refusal can be
// traced to that one check in decode().
void TestImpressDeckMessage::refusesWhatIsNotAMessage_data()
{
    QTest::addColumn<QByteArray>("message");
    const QByteArray good = KImpressDeckMessage::encode(fullContents());
    QTest::newRow("empty") << QByteArray();
    QByteArray otherTag = good;
    // QDataStream writes the 32-bit tag high byte first, so index 3 is its lowest byte: the
    // smallest change that makes it another tag.
    otherTag[3] = char(otherTag[3] + 1);
    QTest::newRow("another build's") << otherTag;
    // Every field still reads well here; only checking that nothing is left over at the end can
    // refuse it.
    QTest::newRow("a byte too many") << good + '\0';
    KImpressDeck::Contents badAction = fullContents();
    // One past EndShow must not be a valid action, so an action added after EndShow has to be used
    // here in its place.
    badAction.deck.slides[0].links[0].action = KPptxLink::Action(KPptxLink::EndShow + 1);
    QTest::newRow("a link that does nothing known") << KImpressDeckMessage::encode(badAction);
    KImpressDeck::Contents badShow = fullContents();
    badShow.deck.presentation.slideShow.kind = KPptxSlideShow::Kind(0);
    QTest::newRow("a slide show of no known kind") << KImpressDeckMessage::encode(badShow);
    QByteArray manySlides = good;
    // The slide count follows the tag, the name, the path and the two lengths.
    QDataStream header(good);
    // The offsets below are measured by reading, so version, field order and field types must
    // match what encode() writes.
    header.setVersion(QDataStream::Qt_5_15);
    quint32 tag = 0;
    QString name;
    QString path;
    qint64 width = 0;
    qint64 height = 0;
    header >> tag >> name >> path >> width >> height;
    const int countAt = int(header.device()->pos());
    // Only the highest byte of the count changes: 2 slides become 0x7f000002, or 2130706434, which
    // is still positive as a signed number and so cannot be caught as a negative one.
    manySlides[countAt] = char(0x7f);
    QTest::newRow("more slides than it holds") << manySlides;
    // The first slide's picture descriptions follow its hidden flag, notes and title.
    quint32 slides = 0;
    bool hidden = false;
    QString notes;
    QString title;
    // The same stream reads on from the slide count, which good still holds unchanged as 2.
    header >> slides >> hidden >> notes >> title;
    QByteArray manyDescriptions = good;
    const int descriptionsAt = int(header.device()->pos());
    // Four bytes replace four, so the rest of the message stays in place and only the count is
    // wrong: 3 descriptions become 2147483647.
    manyDescriptions.replace(descriptionsAt, 4, QByteArray("\x7f\xff\xff\xff", 4));
    QTest::newRow("more picture descriptions than it holds") << manyDescriptions;
}

void TestImpressDeckMessage::refusesWhatIsNotAMessage()
{
    QFETCH(QByteArray, message);
    KImpressDeck::Contents contents;
    // A refused message must leave the caller's contents alone. With a byte too many, the whole
    // deck can be read before the fault is noticed, so decoding straight into the result would
    // fail here.
    contents.strName = QStringLiteral("kept");
    QVERIFY(!KImpressDeckMessage::decode(message, &contents));
    QCOMPARE(contents.strName, QStringLiteral("kept"));
    QVERIFY(contents.deck.slides.isEmpty());
}

void TestImpressDeckMessage::refusesEveryShortenedMessage()
{
    const QByteArray good = KImpressDeckMessage::encode(fullContents());
    KImpressDeck::Contents contents;
    // The lengths run from 0 to one byte short of the whole, so the cut falls inside and between
    // all fields; the full length is left out because it is valid.
    for (int size = 0; size < good.size(); ++size) {
        if (KImpressDeckMessage::decode(good.left(size), &contents))
            QFAIL(qPrintable(QStringLiteral("took the first %1 of %2 bytes").arg(size).arg(good.size())));
    }
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestImpressDeckMessage)

#include "tst_impressdeckmessage.moc"
