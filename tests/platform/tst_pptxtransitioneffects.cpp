// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kpptxtransitioneffects.h>

#include <QXmlStreamAttributes>
#include <QtTest>

// The standard entry effects both ways: the code a deck's effect element is read as, and
// the element a code is written as. The codes are the automation model's EntryEffect
// values, so each keeps its number.
class TestPptxTransitionEffects : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with the one of the same name plus _data: the _data slot runs first and
    // fills the table, then the test slot runs once per row. Renaming one half means renaming the
    // other, or the test would run without its rows.
    void everyEffectBothWays_data();
    void everyEffectBothWays();
    void readsWhatWritersWrite_data();
    void readsWhatWritersWrite();
    void knowsOnlyItsCodes_data();
    void knowsOnlyItsCodes();
    void speeds_data();
    void speeds();
};

namespace {

// "dir=l thruBlk=1" as attributes.
QXmlStreamAttributes attributesOf(const QString &text)
{
    // Empty text gives an empty list, because SkipEmptyParts drops the single empty word that
    // split would otherwise return. Rows with no attributes depend on this.
    QXmlStreamAttributes attributes;
    // The name is what stands before the first equals sign and the value is everything after it,
    // so "orient=vert dir=in" becomes two attributes, orient with vert and dir with in.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        attributes.append(word.section(QLatin1Char('='), 0, 0), word.section(QLatin1Char('='), 1));
    return attributes;
}

} // namespace

void TestPptxTransitionEffects::everyEffectBothWays_data()
{
    // The order and types of the columns must match what the row lambda streams in, and the names
    // must match those given to QFETCH.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attributes"); // every attribute, defaults too
    QTest::addColumn<QString>("written");    // what the writer puts: the defaults left out

    // The code, element and full attributes go into the row's name, so a failure shows which
    // effect broke. The strings are turned into QString because QtTest checks each streamed value
    // against its column's type.
    const auto row = [](int code, const char *element, const char *attributes, const char *written) {
        QTest::addRow("%d %s %s", code, element, attributes)
            << code << QString::fromLatin1(element) << QString::fromLatin1(attributes) << QString::fromLatin1(written);
    };
    row(1, "fade", "thruBlk=0", "");
    row(2, "fade", "thruBlk=1", "thruBlk=1");
    row(3, "cut", "thruBlk=0", "");
    row(4, "cut", "thruBlk=1", "thruBlk=1");
    // A row whose last string is empty is its element's default: push without a dir has to be read
    // as 5, just as push with dir=l is.
    row(5, "push", "dir=l", "");
    row(6, "push", "dir=u", "dir=u");
    row(7, "push", "dir=r", "dir=r");
    row(8, "push", "dir=d", "dir=d");
    row(9, "wipe", "dir=l", "");
    row(10, "wipe", "dir=u", "dir=u");
    row(11, "wipe", "dir=r", "dir=r");
    row(12, "wipe", "dir=d", "dir=d");
    row(13, "cover", "dir=l", "");
    row(14, "cover", "dir=u", "dir=u");
    row(15, "cover", "dir=r", "dir=r");
    row(16, "cover", "dir=d", "dir=d");
    row(17, "cover", "dir=lu", "dir=lu");
    row(18, "cover", "dir=ru", "dir=ru");
    row(19, "cover", "dir=ld", "dir=ld");
    row(20, "cover", "dir=rd", "dir=rd");
    row(21, "pull", "dir=l", "");
    row(22, "pull", "dir=u", "dir=u");
    row(23, "pull", "dir=r", "dir=r");
    row(24, "pull", "dir=d", "dir=d");
    row(25, "pull", "dir=lu", "dir=lu");
    row(26, "pull", "dir=ru", "dir=ru");
    row(27, "pull", "dir=ld", "dir=ld");
    row(28, "pull", "dir=rd", "dir=rd");
    // Two attributes can each be left out on their own: 29 writes neither, 30 only dir, 31 only
    // orient and 32 both. Where both are written, orient comes first, and the test compares that
    // order too.
    row(29, "split", "orient=horz dir=out", "");
    row(30, "split", "orient=horz dir=in", "dir=in");
    row(31, "split", "orient=vert dir=out", "orient=vert");
    row(32, "split", "orient=vert dir=in", "orient=vert dir=in");
    row(33, "blinds", "dir=horz", "");
    row(34, "blinds", "dir=vert", "dir=vert");
    row(35, "checker", "dir=horz", "");
    row(36, "checker", "dir=vert", "dir=vert");
    row(37, "comb", "dir=horz", "");
    row(38, "comb", "dir=vert", "dir=vert");
    row(39, "randomBar", "dir=horz", "");
    row(40, "randomBar", "dir=vert", "dir=vert");
    // The default direction belongs to the element: strips starts from lu, while push, wipe, cover
    // and pull start from l.
    row(41, "strips", "dir=lu", "");
    row(42, "strips", "dir=ru", "dir=ru");
    row(43, "strips", "dir=ld", "dir=ld");
    row(44, "strips", "dir=rd", "dir=rd");
    row(45, "zoom", "dir=out", "");
    row(46, "zoom", "dir=in", "dir=in");
    // The default of four spokes has the lowest wheel code, so the codes do not follow the spoke
    // count: 47 is four spokes, 48 is one and 51 is eight.
    row(47, "wheel", "spokes=4", "");
    row(48, "wheel", "spokes=1", "spokes=1");
    row(49, "wheel", "spokes=2", "spokes=2");
    row(50, "wheel", "spokes=3", "spokes=3");
    row(51, "wheel", "spokes=8", "spokes=8");
    row(52, "circle", "", "");
    row(53, "diamond", "", "");
    row(54, "plus", "", "");
    row(55, "wedge", "", "");
    row(56, "dissolve", "", "");
    row(57, "newsflash", "", "");
    row(58, "random", "", "");
}

void TestPptxTransitionEffects::everyEffectBothWays()
{
    QFETCH(int, code);
    QFETCH(QString, element);
    QFETCH(QString, attributes);
    QFETCH(QString, written);

    QVERIFY(KPptxTransitionEffects::isEffect(code));
    QVector<QPair<QString, QString>> writtenAttributes;
    // One call gives both the element's name, as its result, and the attributes to write, through
    // the pointer.
    QCOMPARE(KPptxTransitionEffects::element(code, &writtenAttributes), element);
    // The pairs are joined back into the table's notation, so one string comparison covers names,
    // values, order and any attribute too many. For code 32 the result is "orient=vert dir=in".
    QStringList words;
    for (const auto &attribute : writtenAttributes)
        words.append(attribute.first + QLatin1Char('=') + attribute.second);
    QCOMPARE(words.join(QLatin1Char(' ')), written);
    // A reader takes the element with its defaults written out or left out alike.
    QCOMPARE(KPptxTransitionEffects::code(element, attributesOf(attributes)), code);
    // This closes the circle: what was written for a code has to be read back as that same code.
    QCOMPARE(KPptxTransitionEffects::code(element, attributesOf(written)), code);
}

// What other writers put in a deck: booleans as words, values a reader does not know
// (the effect's default then), and names that are no standard effect.
void TestPptxTransitionEffects::readsWhatWritersWrite_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("code");

    QTest::newRow("black as a word") << "fade" << "thruBlk=true" << 2;
    QTest::newRow("no black as a word") << "cut" << "thruBlk=false" << 3;
    QTest::newRow("an unknown direction") << "push" << "dir=sideways" << 5;
    // The value rd is valid for cover, where it gives 20, but wipe has only the four sides, so it
    // falls back to 9, its default l.
    QTest::newRow("a corner where a side belongs") << "wipe" << "dir=rd" << 9;
    QTest::newRow("a direction in capitals") << "push" << "dir=R" << 5;
    QTest::newRow("an unknown spoke count") << "wheel" << "spokes=5" << 47;
    // The missing orient counts as horz while the given dir is kept, which makes 30 and not the
    // split default 29.
    QTest::newRow("only the second option") << "split" << "dir=in" << 30;
    QTest::newRow("an attribute of another effect") << "circle" << "dir=r" << 52;
    // Element names are matched by case, and 0 is the answer for a name that is no effect. An
    // unknown value still leaves a usable effect; an unknown name does not.
    QTest::newRow("an element in capitals") << "Push" << "dir=r" << 0;
    QTest::newRow("a newer effect") << "vortex" << "dir=r" << 0;
    QTest::newRow("no name") << "" << "" << 0;
}

void TestPptxTransitionEffects::readsWhatWritersWrite()
{
    QFETCH(QString, element);
    QFETCH(QString, attributes);
    QFETCH(int, code);
    QCOMPARE(KPptxTransitionEffects::code(element, attributesOf(attributes)), code);
}

void TestPptxTransitionEffects::knowsOnlyItsCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("bEffect");
    // The valid codes run from 1 to 58 without a gap, so the rows stand on both sides of each end.
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("none") << 0 << false;
    QTest::newRow("the first") << 1 << true;
    QTest::newRow("the last") << 58 << true;
    QTest::newRow("past the last") << 59 << false;
    QTest::newRow("far past") << 100000 << false;
}

void TestPptxTransitionEffects::knowsOnlyItsCodes()
{
    QFETCH(int, code);
    QFETCH(bool, bEffect);
    QCOMPARE(KPptxTransitionEffects::isEffect(code), bEffect);
    // A code outside the range must give an empty name and leave the list empty, so a caller can
    // tell from the name that there is nothing to write.
    if (!bEffect) {
        QVector<QPair<QString, QString>> attributes;
        QCOMPARE(KPptxTransitionEffects::element(code, &attributes), QString());
        QVERIFY(attributes.isEmpty());
    }
}

// The speeds a deck names, and the speed written for an exact duration for readers that
// know only the speeds: the nearest one, on either side of each midpoint.
void TestPptxTransitionEffects::speeds_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<QString>("nearest");
    QTest::newRow("fast") << "fast" << 500 << "fast";
    QTest::newRow("medium") << "med" << 750 << "med";
    QTest::newRow("slow") << "slow" << 1000 << "slow";
    QTest::newRow("an unknown speed is the default, fast") << "Slow" << 500 << "fast";
    QTest::newRow("no time") << "" << 0 << "fast";
    // The midpoints are (500 + 750) / 2 = 625 and (750 + 1000) / 2 = 875, so these four rows lie
    // one millisecond to either side of them.
    QTest::newRow("just faster than between fast and medium") << "" << 624 << "fast";
    QTest::newRow("just slower than between fast and medium") << "" << 626 << "med";
    QTest::newRow("just faster than between medium and slow") << "" << 874 << "med";
    QTest::newRow("just slower than between medium and slow") << "" << 876 << "slow";
    QTest::newRow("an hour") << "" << 3600000 << "slow";
}

void TestPptxTransitionEffects::speeds()
{
    QFETCH(QString, speed);
    QFETCH(int, durationMs);
    QFETCH(QString, nearest);
    // Rows with an empty speed test only the way from duration to speed. Their durations, such as
    // 624, belong to no named speed, so the lookup by name is skipped.
    if (!speed.isEmpty())
        QCOMPARE(KPptxTransitionEffects::speedDurationMs(speed), durationMs);
    QCOMPARE(KPptxTransitionEffects::nearestSpeed(durationMs), nearest);
}

// The tests need no window system, so this main sets up a QCoreApplication only. The moc include
// below it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPptxTransitionEffects)
#include "tst_pptxtransitioneffects.moc"
