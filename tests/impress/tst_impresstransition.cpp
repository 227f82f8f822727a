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
    void mapsAPage_data();
    void mapsAPage();
};

// The first six columns describe a page as Impress holds it, the last five the transition expected
// from it. Values are streamed by position, so a new column needs a value at the same place in
// each row.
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

    // Without an effect the 2 s of transition time are dropped, and with change 0 the advance time
    // of 1 s is ignored too.
    QTest::newRow("none, on a click") << 0 << 0 << true << 2.0 << 0 << 1.0 << QString() << 0 << false << 0 << false;
    // Change 1 turns the advance time on: 3.0 s become 3000 ms.
    QTest::newRow("none, after 3 s") << 0 << 0 << true << 0.0 << 1 << 3.0 << QString() << 0 << true << 3000 << false;
    QTest::newRow("fade") << int(Type::FADE) << int(Subtype::CROSSFADE) << true << 0.75 << 0 << 1.0
                          << "fade" << 750 << false << 0 << false;
    QTest::newRow("fade through black") << int(Type::FADE) << int(Subtype::FADEOVERCOLOR) << true << 0.5 << 0 << 0.0
                                        << "fade thruBlk=1" << 500 << false << 0 << false;
    // The deck names the way the slide moves, not the edge it comes from, so "from bottom" turns
    // into "u".
    QTest::newRow("push up, after 2.5 s") << int(Type::PUSHWIPE) << int(Subtype::FROMBOTTOM) << true << 1.25 << 1
                                          << 2.5 << "push dir=u" << 1250 << true << 2500 << false;
    // Reversing left-to-right gives a wipe to the left. That is the default direction, so the
    // element is expected without a dir attribute, unlike in the next row.
    QTest::newRow("wipe to the left") << int(Type::BARWIPE) << int(Subtype::LEFTTORIGHT) << false << 1.0 << 0 << 0.0
                                      << "wipe" << 1000 << false << 0 << false;
    QTest::newRow("wipe to the right") << int(Type::BARWIPE) << int(Subtype::LEFTTORIGHT) << true << 1.0 << 0 << 0.0
                                       << "wipe dir=r" << 1000 << false << 0 << false;
    QTest::newRow("cover") << int(Type::SLIDEWIPE) << int(Subtype::FROMTOPLEFT) << true << 1.0 << 0 << 0.0
                           << "cover dir=rd" << 1000 << false << 0 << false;
    // The same type and subtype as "cover": only the reversed direction makes it a pull, with dir
    // unchanged.
    QTest::newRow("pull") << int(Type::SLIDEWIPE) << int(Subtype::FROMTOPLEFT) << false << 1.0 << 0 << 0.0
                          << "pull dir=rd" << 1000 << false << 0 << false;
    // Change 2 does not advance on time, so the 5 s must not show up in afterMs.
    QTest::newRow("wheel of 3") << int(Type::PINWHEELWIPE) << int(Subtype::THREEBLADE) << true << 2.0 << 2 << 5.0
                                << "wheel spokes=3" << 2000 << false << 0 << false;
    // The heart has no counterpart in the deck: a fade takes its place, keeps the 1500 ms and is
    // reported as approximated.
    QTest::newRow("Impress's own heart") << int(Type::MISCSHAPEWIPE) << int(Subtype::HEART) << true << 1.5 << 0
                                         << 0.0 << "fade" << 1500 << false << 0 << true;
    // A negative duration becomes 0. 1e12 s would be 1e15 ms, far more than an int holds, so the
    // time becomes 0 as well while advancing on time stays on.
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
    // Starts as the opposite of what is expected, so the last comparison passes only if fromPage()
    // sets the flag itself, to false as well as to true.
    bool madeNearest = !approximated;
    const KPptxTransition transition = KImpressTransition::fromPage(page, &madeNearest);

    QVector<QPair<QString, QString>> attributes;
    QStringList mapped;
    // With effect 0 nothing is appended, and the joined text is empty, as the two "none" rows
    // expect.
    if (transition.nEffect != 0)
        mapped.append(KPptxTransitionEffects::element(transition.nEffect, &attributes));
    // Builds the text of the effect column: element "push" with the attribute pair dir and u gives
    // "push dir=u".
    for (const auto &attribute : attributes)
        mapped.append(attribute.first + QLatin1Char('=') + attribute.second);
    QCOMPARE(mapped.join(QLatin1Char(' ')), effect);
    QCOMPARE(transition.nDurationMs, durationMs);
    // Has no column because it holds for all rows: a click advances the slide even where a time
    // does too.
    QVERIFY(transition.bAdvanceOnClick);
    QCOMPARE(transition.bAdvanceOnTime, onTime);
    QCOMPARE(transition.nAdvanceAfterMs, afterMs);
    QCOMPARE(madeNearest, approximated);
}

QTEST_GUILESS_MAIN(TestImpressTransition)
#include "tst_impresstransition.moc"
