// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kdpiscaling.h>
#include <kenvironmentguard.h>
#include <khostsettings.h>
#include <kscalefactorguard.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

// Most tests fix the factor with a guard and check the arithmetic; scaleFactorSource() leaves it
// free and checks where the factor comes from.
class TestDpiScaling : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void scaledLength_data();
    void scaledLength();
    void scaledSizeAndMargins_data();
    void scaledSizeAndMargins();
    void scaleFactorSource_data();
    void scaleFactorSource();
};

void TestDpiScaling::cleanup()
{
    // Done here and not at the end of the test, because a failing QCOMPARE returns early and the
    // row's host option would then reach the next row.
    KHostSettings::reset(KHostSettings::ScaleFactor);
}

// The two results differ on purpose: the integer drops the fraction, the style number keeps it. At
// 1.25, a length of 31 is 38.75, which gives 38 and "38.75".
void TestDpiScaling::scaledLength_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("integer");
    QTest::addColumn<QString>("styleNumber");

    QTest::newRow("100 %, 1") << 1.0 << 1 << 1 << "1";
    QTest::newRow("100 %, 31") << 1.0 << 31 << 31 << "31";
    QTest::newRow("125 %, 1") << 1.25 << 1 << 1 << "1.25";
    QTest::newRow("125 %, 7 truncates") << 1.25 << 7 << 8 << "8.75";
    QTest::newRow("125 %, 31") << 1.25 << 31 << 38 << "38.75";
    QTest::newRow("125 %, 11") << 1.25 << 11 << 13 << "13.75";
    QTest::newRow("150 %, 1") << 1.5 << 1 << 1 << "1.5";
    QTest::newRow("150 %, 12") << 1.5 << 12 << 18 << "18";
    QTest::newRow("150 %, 31") << 1.5 << 31 << 46 << "46.5";
    QTest::newRow("150 %, 0 stays 0") << 1.5 << 0 << 0 << "0";
    // -3 times 1.5 is -4.5 and becomes -4; rounding down would give -5.
    QTest::newRow("150 %, negative toward zero") << 1.5 << -3 << -4 << "-4.5";
    QTest::newRow("200 %, 1") << 2.0 << 1 << 2 << "2";
    QTest::newRow("200 %, 15") << 2.0 << 15 << 30 << "30";
    // The integer falls to 0 here, as a factor below 1 can make a length vanish.
    QTest::newRow("six significant digits") << 1.0 / 3.0 << 1 << 0 << "0.333333";
}

void TestDpiScaling::scaledLength()
{
    QFETCH(double, factor);
    QFETCH(int, length);
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this line,
    // before the calls below.
    const KScaleFactorGuard guard(factor);

    // QTEST compares with the column of that name in the current row, so these columns need no
    // QFETCH.
    QTEST(dpiScaledInt(length), "integer");
    QTEST(dpiStyleNumber(length), "styleNumber");
}

void TestDpiScaling::scaledSizeAndMargins_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("scaled");

    QTest::newRow("100 %") << 1.0 << QSize(472, 354) << QSize(472, 354);
    // Width and height are cut separately: 33 times 1.25 is 41.25 and gives 41, 31 times 1.25 is
    // 38.75 and gives 38.
    QTest::newRow("125 %") << 1.25 << QSize(33, 31) << QSize(41, 38);
    QTest::newRow("150 %") << 1.5 << QSize(472, 354) << QSize(708, 531);
    QTest::newRow("200 %") << 2.0 << QSize(20, 0) << QSize(40, 0);
}

// Margins are checked with the same numbers: left and right as the width, top and
// bottom as the height.
void TestDpiScaling::scaledSizeAndMargins()
{
    QFETCH(double, factor);
    QFETCH(QSize, size);
    QFETCH(QSize, scaled);
    const KScaleFactorGuard guard(factor);

    QCOMPARE(dpiScaledSize(size), scaled);
    QCOMPARE(dpiScaledSize(size.width(), size.height()), scaled);
    // The order is that of QMargins: left, top, right, bottom.
    const QMargins margins = dpiScaledMargins(size.width(), size.height(), size.width(), size.height());
    QCOMPARE(margins, QMargins(scaled.width(), scaled.height(), scaled.width(), scaled.height()));
}

// The host option comes first, then the environment variable, then the screen. An unusable value
// counts as not set.
void TestDpiScaling::scaleFactorSource_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QByteArray>("environment");
    // 0 stands for the primary screen's: the offscreen screen's 100 dpi is 100 %, since a
    // factor just off 1 would make the style sheets' font sizes fractional.
    QTest::addColumn<double>("factor");

    QTest::newRow("host option") << QVariant(QStringLiteral("1.75")) << QByteArray() << 1.75;
    QTest::newRow("environment") << QVariant() << QByteArray("2") << 2.0;
    QTest::newRow("option before environment") << QVariant(1.25) << QByteArray("2") << 1.25;
    QTest::newRow("nothing configured") << QVariant() << QByteArray() << 0.0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("large")) << QByteArray() << 0.0;
    QTest::newRow("zero") << QVariant(QStringLiteral("0")) << QByteArray() << 0.0;
    QTest::newRow("negative") << QVariant(-1.5) << QByteArray() << 0.0;
    // A factor that is too large is dropped and not cut to the limit, so the screen decides.
    QTest::newRow("beyond the largest factor") << QVariant(QStringLiteral("100")) << QByteArray() << 0.0;
}

void TestDpiScaling::scaleFactorSource()
{
    QFETCH(QVariant, setting);
    QFETCH(QByteArray, environment);
    QFETCH(double, factor);
    // An invalid QVariant stands for a row without the option, so nothing is stored at all.
    if (setting.isValid())
        KHostSettings::setValue(KHostSettings::ScaleFactor, setting);
    KEnvironmentGuard variables;
    // Unset and not just skipped, since the variable may be set in the shell that runs the tests.
    if (environment.isEmpty())
        variables.unset("VANTILE_SCALE_FACTOR");
    else
        variables.set("VANTILE_SCALE_FACTOR", environment);
    if (factor == 0.0) {
        // The expected factor of 1 rests on this density, so a platform with another one fails
        // here, where the reason is plain.
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 100.0);
        factor = 1.0;
    }

    QCOMPARE(dpiScaleFactor(), factor);
    // Both sides print six significant digits at most; a factor of 1.75 gives "17.5".
    QCOMPARE(dpiStyleNumber(10), QStringLiteral("%1").arg(10 * factor));
}

QTEST_MAIN(TestDpiScaling)
#include "tst_dpiscaling.moc"
