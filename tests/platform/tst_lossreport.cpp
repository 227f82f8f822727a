// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <klossreport.h>

#include <QtTest>

namespace {

// Slides described as "fonts|losses": families separated by ',', losses by letters:
// l linked picture, e EPS picture, h link that cannot be kept, j jump to a slide that is not there, m web
// or mail address no program opens, c web address with a user or password, x address with
// control characters, f mail fields dropped, u link without a place, k links left out by
// the host's option,
// t transition shown as a standard one, s transition sound, a animation.
QVector<KPptxSlide> slides(const QStringList &descriptions, const QVector<int> &hiddenSlides)
{
    QVector<KPptxSlide> result;
    for (const QString &description : descriptions) {
        KPptxSlide slide;
        slide.bHidden = hiddenSlides.contains(result.size() + 1);
        const QString fonts = description.section(QLatin1Char('|'), 0, 0);
        const QString losses = description.section(QLatin1Char('|'), 1);
        slide.requestedFonts = fonts.split(QLatin1Char(','), Qt::SkipEmptyParts);
        slide.bLinkedPicture = losses.contains(QLatin1Char('l'));
        slide.bEpsPicture = losses.contains(QLatin1Char('e'));
        slide.bDroppedLink = losses.contains(QLatin1Char('h'));
        slide.bJumpToMissingSlide = losses.contains(QLatin1Char('j'));
        slide.bMalformedAddress = losses.contains(QLatin1Char('m'));
        slide.bAddressWithCredentials = losses.contains(QLatin1Char('c'));
        slide.bAddressWithControls = losses.contains(QLatin1Char('x'));
        slide.bMailFieldsDropped = losses.contains(QLatin1Char('f'));
        slide.bUnplacedLink = losses.contains(QLatin1Char('u'));
        slide.bLinksLeftOut = losses.contains(QLatin1Char('k'));
        slide.bApproximatedTransition = losses.contains(QLatin1Char('t'));
        slide.bTransitionSound = losses.contains(QLatin1Char('s'));
        slide.bAnimation = losses.contains(QLatin1Char('a'));
        result.append(slide);
    }
    return result;
}

} // namespace

class TestLossReport : public QObject
{
    Q_OBJECT

private slots:
    void namesWhatIsLost_data();
    void namesWhatIsLost();
};

void TestLossReport::namesWhatIsLost_data()
{
    QTest::addColumn<QStringList>("deck");
    // A hidden slide is drawn and kept like any other, so what it loses is reported too.
    QTest::addColumn<QVector<int>>("hiddenSlides");
    QTest::addColumn<QStringList>("drawnFonts");
    QTest::addColumn<QStringList>("lines");

    const QStringList drawn{"BAAAAA+LiberationSans-Bold", "CAAAAA+Carlito", "DAAAAA+NotoSansCJKjp-Regular-VKana",
                            "EAAAAA+DejaVuSans", "Caladea,Italic"};
    QTest::newRow("families and their metric twins were drawn")
        << QStringList{"Arial,Calibri|", "Noto Sans CJK JP,Cambria|", "DejaVu Sans|", "|"} << QVector<int>{2} << drawn
        << QStringList();
    QTest::newRow("a family that is not there, in any spelling")
        << QStringList{"Arial|", "Segoe UI|", "Segoe UI,Arial|", "Segoe UI|", "|", "|", "segoe ui|"} << QVector<int>{3, 7}
        << drawn
        << QStringList{"fonts replaced by other families: Segoe UI (slides 2-4, 7)"};
    QTest::newRow("a narrower twin is another family")
        << QStringList{"Arial Narrow|", "Calibri Light|"} << QVector<int>() << drawn
        << QStringList{"fonts replaced by other families: Arial Narrow (slide 1); Calibri Light (slide 2)"};
    QTest::newRow("nothing drawn yet: fonts are not judged")
        << QStringList{"Segoe UI|"} << QVector<int>{1} << QStringList() << QStringList();
    QTest::newRow("only hidden slides lose anything")
        << QStringList{"|", "Segoe UI|la", "|", "Wingdings,Arial|t"} << QVector<int>{2, 4} << drawn
        << QStringList{"fonts replaced by other families: Segoe UI (slide 2); Wingdings (slide 4)",
                       "pictures linked to an outside address are blank: slide 2",
                       "transitions shown as the nearest standard effect: slide 4", "animations are not kept: slide 2"};
    QTest::newRow("each kind once, in order")
        << QStringList{"|a", "|lht", "|tke", "Wingdings|hs", "|tu", "|tke"} << QVector<int>{4, 5} << drawn
        << QStringList{"fonts replaced by other families: Wingdings (slide 4)",
                       "pictures linked to an outside address are blank: slide 2",
                       "EPS pictures are blank: slides 3, 6",
                       "links to files, programs, macros, sounds or other documents are dropped: slides 2, 4",
                       "links on shapes that take their size from their text are dropped: slide 5",
                       "links are left out (host option keep_links): slides 3, 6",
                       "transitions shown as the nearest standard effect: slides 2, 3, 5, 6",
                       "transition sounds are not kept: slide 4",
                       "animations are not kept: slide 1"};
    // Each dropped kind of link in its own words, never as a file or program.
    QTest::newRow("each kind of link dropped, in its own words")
        << QStringList{"|j", "|mc", "|x", "|f", "|hj"} << QVector<int>() << drawn
        << QStringList{"links to files, programs, macros, sounds or other documents are dropped: slide 5",
                       "links to slides that are not in the deck are dropped: slides 1, 5",
                       "links to web or mail addresses that no program can open are dropped: slide 2",
                       "web links that carry a user name or password are dropped: slide 2",
                       "links whose address holds line breaks or other control characters are dropped: slide 3",
                       "mail links keep only their address, copies, subject and text; attachments and other fields "
                       "are dropped: slide 4"};
}

void TestLossReport::namesWhatIsLost()
{
    QFETCH(QStringList, deck);
    QFETCH(QVector<int>, hiddenSlides);
    QFETCH(QStringList, drawnFonts);
    QFETCH(QStringList, lines);
    // Compares whole lines in order, so the wording, the slide lists and the absence of further
    // lines are all part of what is checked.
    QCOMPARE(KLossReport::lines(slides(deck, hiddenSlides), drawnFonts), lines);
}

QTEST_GUILESS_MAIN(TestLossReport)
#include "tst_lossreport.moc"
