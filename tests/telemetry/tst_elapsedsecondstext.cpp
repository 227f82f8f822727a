// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <elapsedsecondstext.h>

#include <QtTest>

// Checks the text that elapsedSecondsText makes of two times in milliseconds: their difference in
// seconds, with at most six significant digits and no trailing zeros.
class TestElapsedSecondsText : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
};

void TestElapsedSecondsText::text_data()
{
    QTest::addColumn<double>("startMs");
    QTest::addColumn<double>("nowMs");
    QTest::addColumn<QString>("expected");

    const double start = 1767225600000.0; // 2026-01-01, a start as the clock gives it
    QTest::newRow("fraction") << start << start + 2500 << "2.5";
    QTest::newRow("whole seconds, no point") << start << start + 3000 << "3";
    // 1234567 ms are 1234.567 s; six digits leave room for two decimals, hence 1234.57.
    QTest::newRow("rounded to six digits") << start << start + 1234567 << "1234.57";
    // 1234567.89 s has seven digits before the point, more than the six kept, so the text changes
    // to exponent form.
    QTest::newRow("exponent from a million seconds") << start << start + 1234567890 << "1.23457e+06";
    QTest::newRow("no time") << start << start << "0";
}

void TestElapsedSecondsText::text()
{
    QFETCH(double, startMs);
    QFETCH(double, nowMs);
    QFETCH(QString, expected);
    QCOMPARE(elapsedSecondsText(startMs, nowMs), expected);
}

QTEST_GUILESS_MAIN(TestElapsedSecondsText)
#include "tst_elapsedsecondstext.moc"
