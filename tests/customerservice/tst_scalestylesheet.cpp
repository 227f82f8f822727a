// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <scalestylesheet.h>

#include <QtTest>

// Checks how the pixel lengths in a style sheet text are multiplied by a scale factor. The data
// function supplies a factor, an input and the exact expected output, and one test function
// compares them for each row. Ordinary lengths keep their fraction, while font sizes come out as
// whole pixels. As only strings are involved, the test runs without a GUI application.
class TestScaleStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void rewritesPixelLengths_data();
    void rewritesPixelLengths();
};

void TestScaleStyleSheet::rewritesPixelLengths_data()
{
    QTest::addColumn<double>("scaleFactor");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QString>("scaled");

    QTest::newRow("font at 1.5") << 1.5 << "* { font: 12px \"Microsoft YaHei\"; }"
                                 << "* { font: 18px \"Microsoft YaHei\"; }";
    QTest::newRow("border at 1.5") << 1.5 << "border: 1px solid #CCCCCC;" << "border: 1.5px solid #CCCCCC;";
    QTest::newRow("padding at 1.5") << 1.5 << "padding-bottom: 31px;" << "padding-bottom: 46.5px;";
    // Two rules in one text: the padding becomes 31 * 1.25 = 38.75 and keeps its fraction, while
    // the font size 13.75 is rounded to 14.
    QTest::newRow("several at 1.25") << 1.25 << "padding-bottom: 31px; font-size: 11px;"
                                     << "padding-bottom: 38.75px; font-size: 14px;";
    // Halves go up for font sizes: 22.5 becomes 23 and 27.5 becomes 28, both in the "font"
    // shorthand and in "font-size". The border stays at 2.5.
    QTest::newRow("font sizes in whole pixels at 1.25")
        << 1.25 << "* { font: 18px \"Microsoft YaHei\"; } .QLabel#title { font-size: 22px; } border: 2px;"
        << "* { font: 23px \"Microsoft YaHei\"; } .QLabel#title { font-size: 28px; } border: 2.5px;";
    QTest::newRow("at 1") << 1.0 << "padding-left: 17px;" << "padding-left: 17px;";
    QTest::newRow("zero") << 1.5 << "margin: 0px;" << "margin: 0px;";
    QTest::newRow("colours untouched") << 1.5 << "color: rgba(0, 0, 0, 224); background: #F8F8F8;"
                                       << "color: rgba(0, 0, 0, 224); background: #F8F8F8;";
    // A number counts even when letters stand directly before it.
    QTest::newRow("digits glued to a word") << 1.5 << "a12px b4px" << "a18px b6px";
    // "12px" becomes "18px"; the "8px" inside it is not scanned again.
    QTest::newRow("inserted text not rescanned") << 1.5 << "12px8px" << "18px12px";
    QTest::newRow("unit must follow at once") << 1.5 << "12 px 12pt 12PX" << "12 px 12pt 12PX";
    QTest::newRow("six significant digits") << 1.333333 << "padding: 100px;" << "padding: 133.333px;";
    // If just the digits next to the unit were taken, "5px" would be doubled and the result would
    // read "1.10px".
    QTest::newRow("a written fraction is part of its length") << 2.0 << "border: 1.5px;" << "border: 3px;";
    // 6.75 * 2 is 13.5, which is rounded up like the other font sizes.
    QTest::newRow("a fractional font size") << 2.0 << "font-size: 6.75px;" << "font-size: 14px;";
    QTest::newRow("empty") << 1.5 << "" << "";
}

void TestScaleStyleSheet::rewritesPixelLengths()
{
    QFETCH(double, scaleFactor);
    QFETCH(QString, styleSheet);
    QFETCH(QString, scaled);

    QCOMPARE(scaleStyleSheet(styleSheet, scaleFactor), scaled);
}

QTEST_GUILESS_MAIN(TestScaleStyleSheet)
#include "tst_scalestylesheet.moc"
