// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kimpresstransition.h>
#include <kpptxtransitioneffects.h>

#include <com/sun/star/animations/TransitionSubType.hpp>
#include <com/sun/star/animations/TransitionType.hpp>

#include <QtTest>

namespace Type = css::animations::TransitionType;
namespace Subtype = css::animations::TransitionSubType;

// A page of Impress must enter the picture deck's slide show as it entered Impress's:
// the same effect the other way round from how Impress reads a deck, its time, and how
// it advances.
class TestImpressTransition : public QObject
{
    Q_OBJECT
private slots:
    void mapsEveryEffectBothWays_data();
    void mapsEveryEffectBothWays();
    void mapsAPage_data();
    void mapsAPage();
};

namespace {

// The code of "push dir=l": an element and its attributes, every one written out.
int effectCode(const QString &effect)
{
    // "push dir=l" splits into the element "push" and the word "dir=l", which gives the attribute
    // dir with the value l. A lone word such as "circle" gives no attributes.
    QStringList words = effect.split(QLatin1Char(' '));
    const QString element = words.takeFirst();
    QXmlStreamAttributes attributes;
    for (const QString &word : words)
        attributes.append(word.section(QLatin1Char('='), 0, 0), word.section(QLatin1Char('='), 1));
    return KPptxTransitionEffects::code(element, attributes);
}

// "push dir=r" for a code, its defaults left out; "none" for no effect.
QString effectText(int code)
{
    QVector<QPair<QString, QString>> attributes;
    // Code 0 is no effect, so element() is not asked about it and the attributes stay empty.
    QStringList words{code != 0 ? KPptxTransitionEffects::element(code, &attributes) : QStringLiteral("none")};
    for (const auto &attribute : attributes)
        words.append(attribute.first + QLatin1Char('=') + attribute.second);
    return words.join(QLatin1Char(' '));
}

} // namespace

// Every effect Impress reads from a deck, played forwards and backwards: an effect whose
// direction Impress keeps in the subtype reads the same either way, one that plays
// backwards for the opposite (pull against cover, a wipe to the left against one to the
// right) must not be taken for its twin.
void TestImpressTransition::mapsEveryEffectBothWays_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subtype");
    QTest::addColumn<QString>("forwards"); // the element and every one of its attributes
    QTest::addColumn<QString>("backwards");

    // The parameters turn Impress's 16-bit constants into the int the columns are declared with;
    // Qt Test does not accept a value of another type than its column's.
    const auto row = [](const char *name, int type, int subtype, const char *forwards, const char *backwards) {
        QTest::newRow(name) << type << subtype << QString::fromLatin1(forwards) << QString::fromLatin1(backwards);
    };
    row("fade", Type::FADE, Subtype::CROSSFADE, "fade thruBlk=0", "fade thruBlk=0");
    // This and the next two subtypes all give the same fade through black, so the mapping cannot
    // be turned round to find the subtype again.
    row("fade over black", Type::FADE, Subtype::FADEOVERCOLOR, "fade thruBlk=1", "fade thruBlk=1");
    row("fade to black", Type::FADE, Subtype::FADETOCOLOR, "fade thruBlk=1", "fade thruBlk=1");
    row("fade from black", Type::FADE, Subtype::FADEFROMCOLOR, "fade thruBlk=1", "fade thruBlk=1");
    // The type is that of a wipe, but the subtype makes it a cut: neither can be judged without
    // the other.
    row("cut through black", Type::BARWIPE, Subtype::FADEOVERCOLOR, "cut thruBlk=1", "cut thruBlk=1");
    // Impress names the side the page comes from, the deck the way it moves, so from the right
    // becomes dir=l. Playing backwards changes nothing for a push.
    row("push from the right", Type::PUSHWIPE, Subtype::FROMRIGHT, "push dir=l", "push dir=l");
    row("push from the bottom", Type::PUSHWIPE, Subtype::FROMBOTTOM, "push dir=u", "push dir=u");
    row("push from the left", Type::PUSHWIPE, Subtype::FROMLEFT, "push dir=r", "push dir=r");
    row("push from the top", Type::PUSHWIPE, Subtype::FROMTOP, "push dir=d", "push dir=d");
    row("comb across", Type::PUSHWIPE, Subtype::COMBHORIZONTAL, "comb dir=horz", "comb dir=horz");
    row("comb down", Type::PUSHWIPE, Subtype::COMBVERTICAL, "comb dir=vert", "comb dir=vert");
    // Here the direction flag counts: the same type and subtype give dir=r forwards and dir=l
    // backwards.
    row("wipe across", Type::BARWIPE, Subtype::LEFTTORIGHT, "wipe dir=r", "wipe dir=l");
    row("wipe down", Type::BARWIPE, Subtype::TOPTOBOTTOM, "wipe dir=d", "wipe dir=u");
    // Backwards turns a cover into a pull, while dir stays the same for both.
    row("cover or pull from the right", Type::SLIDEWIPE, Subtype::FROMRIGHT, "cover dir=l", "pull dir=l");
    row("cover or pull from the bottom", Type::SLIDEWIPE, Subtype::FROMBOTTOM, "cover dir=u", "pull dir=u");
    row("cover or pull from the left", Type::SLIDEWIPE, Subtype::FROMLEFT, "cover dir=r", "pull dir=r");
    row("cover or pull from the top", Type::SLIDEWIPE, Subtype::FROMTOP, "cover dir=d", "pull dir=d");
    // Corners follow the same rule as sides, on both axes: from the bottom right moves left and
    // up, so lu.
    row("cover or pull from the bottom right", Type::SLIDEWIPE, Subtype::FROMBOTTOMRIGHT, "cover dir=lu", "pull dir=lu");
    row("cover or pull from the bottom left", Type::SLIDEWIPE, Subtype::FROMBOTTOMLEFT, "cover dir=ru", "pull dir=ru");
    row("cover or pull from the top right", Type::SLIDEWIPE, Subtype::FROMTOPRIGHT, "cover dir=ld", "pull dir=ld");
    row("cover or pull from the top left", Type::SLIDEWIPE, Subtype::FROMTOPLEFT, "cover dir=rd", "pull dir=rd");
    row("blinds across", Type::BLINDSWIPE, Subtype::HORIZONTAL, "blinds dir=horz", "blinds dir=horz");
    row("blinds down", Type::BLINDSWIPE, Subtype::VERTICAL, "blinds dir=vert", "blinds dir=vert");
    row("checkers across", Type::CHECKERBOARDWIPE, Subtype::ACROSS, "checker dir=horz", "checker dir=horz");
    row("checkers down", Type::CHECKERBOARDWIPE, Subtype::DOWN, "checker dir=vert", "checker dir=vert");
    row("random bars across", Type::RANDOMBARWIPE, Subtype::HORIZONTAL, "randomBar dir=horz", "randomBar dir=horz");
    row("random bars down", Type::RANDOMBARWIPE, Subtype::VERTICAL, "randomBar dir=vert", "randomBar dir=vert");
    // Each number of spokes has a subtype of its own, so the number is chosen by case and not
    // worked out.
    row("wheel of 1", Type::PINWHEELWIPE, Subtype::ONEBLADE, "wheel spokes=1", "wheel spokes=1");
    row("wheel of 2", Type::PINWHEELWIPE, Subtype::TWOBLADEVERTICAL, "wheel spokes=2", "wheel spokes=2");
    row("wheel of 3", Type::PINWHEELWIPE, Subtype::THREEBLADE, "wheel spokes=3", "wheel spokes=3");
    row("wheel of 4", Type::PINWHEELWIPE, Subtype::FOURBLADE, "wheel spokes=4", "wheel spokes=4");
    row("wheel of 8", Type::PINWHEELWIPE, Subtype::EIGHTBLADE, "wheel spokes=8", "wheel spokes=8");
    row("circle", Type::ELLIPSEWIPE, Subtype::CIRCLE, "circle", "circle");
    row("diamond", Type::IRISWIPE, Subtype::DIAMOND, "diamond", "diamond");
    row("plus", Type::FOURBOXWIPE, Subtype::CORNERSOUT, "plus", "plus");
    row("wedge", Type::FANWIPE, Subtype::CENTERTOP, "wedge", "wedge");
    row("newsflash", Type::ZOOM, Subtype::ROTATEIN, "newsflash", "newsflash");
    row("dissolve", Type::DISSOLVE, Subtype::DEFAULT, "dissolve", "dissolve");
    row("random", Type::RANDOM, Subtype::DEFAULT, "random", "random");
    // Impress's own effects, and its own variants of a standard one, become a fade and
    // say so; an empty expectation marks them.
    row("Impress's own heart", Type::MISCSHAPEWIPE, Subtype::HEART, "", "");
    // The subtypes of this row and the next three are all valid with another type above: from the
    // top left is a cover, but no push. A mapping that looked at the subtype alone would wrongly
    // take them for standard effects.
    row("a push from a corner", Type::PUSHWIPE, Subtype::FROMTOPLEFT, "", "");
    row("a wipe from the right", Type::BARWIPE, Subtype::FROMRIGHT, "", "");
    row("a slide in from the centre", Type::SLIDEWIPE, Subtype::CORNERSOUT, "", "");
    row("a circle of Impress's own", Type::ELLIPSEWIPE, Subtype::HORIZONTAL, "", "");
}

void TestImpressTransition::mapsEveryEffectBothWays()
{
    QFETCH(int, type);
    QFETCH(int, subtype);
    QFETCH(QString, forwards);
    QFETCH(QString, backwards);

    // Each row runs both ways, so an effect that ignores the direction must list the same text
    // twice.
    for (const bool bForwards : {true, false}) {
        const QString expected = bForwards ? forwards : backwards;
        KImpressPageTiming page;
        page.nTransitionType = type;
        page.nTransitionSubtype = subtype;
        page.bDirectionNormal = bForwards;
        // Starts as the opposite of what is expected, so the check below passes only if fromPage()
        // sets the flag both when it is true and when it is false.
        bool bApproximated = !expected.isEmpty();
        const KPptxTransition transition = KImpressTransition::fromPage(page, &bApproximated);
        // An empty expectation stands for the plain fade that replaces an effect the deck cannot
        // hold.
        const int expectedCode = effectCode(expected.isEmpty() ? QStringLiteral("fade thruBlk=0") : expected);
        // A misspelt effect in the table could otherwise give code 0 and match a page mapped to no
        // effect.
        QVERIFY(expectedCode != 0);
        QVERIFY2(transition.nEffect == expectedCode,
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(bForwards ? QStringLiteral("forwards") : QStringLiteral("backwards"),
                                     effectText(transition.nEffect), expected)));
        QCOMPARE(bApproximated, expected.isEmpty());
    }
}

// These rows cover what the effect table leaves out: the times in seconds turned into
// milliseconds, the way of advancing, and pages without an effect.
void TestImpressTransition::mapsAPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subtype");
    QTest::addColumn<bool>("directionNormal");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("change");
    QTest::addColumn<double>("advanceSeconds");
    QTest::addColumn<QString>("effect"); // element and the attributes that differ from their defaults
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<bool>("onTime");
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<bool>("approximated");

    // Without an effect its 2 s are dropped and the duration is 0. The 1 s for advancing is
    // dropped too, as change 0 waits for a click.
    QTest::newRow("none, on a click") << 0 << 0 << true << 2.0 << 0 << 1.0 << QString() << 0 << false << 0 << false;
    // Advancing on time does not depend on an effect: change 1 with 3.0 s gives 3000 ms.
    QTest::newRow("none, after 3 s") << 0 << 0 << true << 0.0 << 1 << 3.0 << QString() << 0 << true << 3000 << false;
    QTest::newRow("fade") << int(Type::FADE) << int(Subtype::CROSSFADE) << true << 0.75 << 0 << 1.0
                          << "fade" << 750 << false << 0 << false;
    QTest::newRow("fade through black") << int(Type::FADE) << int(Subtype::FADEOVERCOLOR) << true << 0.5 << 0 << 0.0
                                        << "fade thruBlk=1" << 500 << false << 0 << false;
    // The two times are separate: 1.25 s is the effect's own 1250 ms, 2.5 s the wait of 2500 ms
    // before the next page.
    QTest::newRow("push up, after 2.5 s") << int(Type::PUSHWIPE) << int(Subtype::FROMBOTTOM) << true << 1.25 << 1
                                          << 2.5 << "push dir=u" << 1250 << true << 2500 << false;
    // The same wipe played backwards goes to the left. That is the default direction, so the text
    // is "wipe" alone, where the table above writes out dir=l.
    QTest::newRow("wipe to the left") << int(Type::BARWIPE) << int(Subtype::LEFTTORIGHT) << false << 1.0 << 0 << 0.0
                                      << "wipe" << 1000 << false << 0 << false;
    QTest::newRow("wipe to the right") << int(Type::BARWIPE) << int(Subtype::LEFTTORIGHT) << true << 1.0 << 0 << 0.0
                                       << "wipe dir=r" << 1000 << false << 0 << false;
    QTest::newRow("cover") << int(Type::SLIDEWIPE) << int(Subtype::FROMTOPLEFT) << true << 1.0 << 0 << 0.0
                           << "cover dir=rd" << 1000 << false << 0 << false;
    // Differs from the cover above only in the direction flag, which picks the element.
    QTest::newRow("pull") << int(Type::SLIDEWIPE) << int(Subtype::FROMTOPLEFT) << false << 1.0 << 0 << 0.0
                          << "pull dir=rd" << 1000 << false << 0 << false;
    // Only change 1 turns on advancing by time: with change 2 the 5 s are ignored and the wait
    // stays 0.
    QTest::newRow("wheel of 3") << int(Type::PINWHEELWIPE) << int(Subtype::THREEBLADE) << true << 2.0 << 2 << 5.0
                                << "wheel spokes=3" << 2000 << false << 0 << false;
    // Only the effect is replaced: the fade keeps the heart's 1500 ms, and the flag reports the
    // change.
    QTest::newRow("Impress's own heart") << int(Type::MISCSHAPEWIPE) << int(Subtype::HEART) << true << 1.5 << 0
                                         << 0.0 << "fade" << 1500 << false << 0 << true;
    // A negative duration becomes 0. A wait of 1e12 s would be 1e15 ms, far beyond an int, and
    // becomes 0 as well, while advancing on time stays on.
    QTest::newRow("a time out of reason") << int(Type::DISSOLVE) << int(Subtype::DEFAULT) << true << -1.0 << 1 << 1e12
                                          << "dissolve" << 0 << true << 0 << false;
}

void TestImpressTransition::mapsAPage()
{
    QFETCH(int, type);
    QFETCH(int, subtype);
    QFETCH(bool, directionNormal);
    QFETCH(double, seconds);
    QFETCH(int, change);
    QFETCH(double, advanceSeconds);
    QFETCH(QString, effect);
    QFETCH(int, durationMs);
    QFETCH(bool, onTime);
    QFETCH(int, afterMs);
    QFETCH(bool, approximated);

    KImpressPageTiming page;
    page.nTransitionType = type;
    page.nTransitionSubtype = subtype;
    page.bDirectionNormal = directionNormal;
    page.dTransitionSeconds = seconds;
    page.nChange = change;
    page.dAdvanceSeconds = advanceSeconds;
    // Set to the wrong answer first, so that a flag fromPage() leaves untouched fails the last
    // check.
    bool madeNearest = !approximated;
    const KPptxTransition transition = KImpressTransition::fromPage(page, &madeNearest);

    QVector<QPair<QString, QString>> attributes;
    QStringList mapped;
    // No effect leaves the list empty, which joins to the empty text these rows expect, not to the
    // "none" of effectText().
    if (transition.nEffect != 0)
        mapped.append(KPptxTransitionEffects::element(transition.nEffect, &attributes));
    for (const auto &attribute : attributes)
        mapped.append(attribute.first + QLatin1Char('=') + attribute.second);
    QCOMPARE(mapped.join(QLatin1Char(' ')), effect);
    QCOMPARE(transition.nDurationMs, durationMs);
    // Has no column because it holds for every row: a page that advances by itself can still be
    // advanced by a click.
    QVERIFY(transition.bAdvanceOnClick);
    QCOMPARE(transition.bAdvanceOnTime, onTime);
    QCOMPARE(transition.nAdvanceAfterMs, afterMs);
    QCOMPARE(madeNearest, approximated);
}

// The mapping is plain computing on a KImpressPageTiming filled in by hand, so neither a display
// nor a running LibreOffice is needed.
QTEST_GUILESS_MAIN(TestImpressTransition)
#include "tst_impresstransition.moc"
