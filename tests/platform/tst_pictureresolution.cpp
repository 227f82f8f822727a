// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The density and size of the slide pictures the host draws, from its options.
#include <khostsettings.h>
#include <kpictureresolution.h>

#include <QtTest>

namespace {

constexpr qint64 WideWidthEmu = 12192000; // 16:9, 13.33 x 7.5 in
constexpr qint64 WideHeightEmu = 6858000;
constexpr qint64 LargestSideEmu = 51206400; // 56 in, the most a package allows

// Sets picture_dpi and picture_megapixels as a row asks; an empty one stays unset.
void setPictureOptions(const QString &dpi, const QString &megapixels)
{
    if (!dpi.isEmpty())
        KHostSettings::setValue(KHostSettings::PictureDpi, dpi);
    if (!megapixels.isEmpty())
        KHostSettings::setValue(KHostSettings::PictureMegapixels, megapixels);
}

} // namespace

class TestPictureResolution : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void followsTheOptions_data();
    void followsTheOptions();
    void drawsScreenShapedSlidesFullHd_data();
    void drawsScreenShapedSlidesFullHd();
    void refusesWhatAnOptionCannotHold_data();
    void refusesWhatAnOptionCannotHold();
};

// Qt Test calls this after every row, even a failed one. Without it the "200" of one row would
// still be set in a later row that leaves the density empty and expects 144.
void TestPictureResolution::cleanup()
{
    KHostSettings::reset(KHostSettings::PictureDpi);
    KHostSettings::reset(KHostSettings::PictureMegapixels);
}

// The expected size is inches times density, rounded: 12192000 EMU / 914400 is 13.33 in, and at
// 200 dpi that gives 2666.67, so 2667 pixels. Where the budget binds, the density is the highest
// whole one that fits: on the 56 in square, 72 dpi would already take 4032 x 4032, 16.3 million
// pixels.
void TestPictureResolution::followsTheOptions_data()
{
    QTest::addColumn<QString>("dpi");        // picture_dpi; empty for unset
    QTest::addColumn<QString>("megapixels"); // picture_megapixels; empty for unset
    QTest::addColumn<float>("scale");        // what the caller asks for: 96 / scale dpi
    QTest::addColumn<qint64>("side");        // of a square slide, in EMU; 0 for 16:9
    QTest::addColumn<double>("dotsPerInch");
    QTest::addColumn<QSize>("size");

    QTest::newRow("preset, whatever the caller's scale") << "" << "" << 0.5f << qint64(0) << 144.0 << QSize(1920, 1080);
    QTest::newRow("a density of its own") << "200" << "" << 1.0f << qint64(0) << 200.0 << QSize(2667, 1500);
    QTest::newRow("the screen's, at 128 dpi") << "screen" << "" << 0.75f << qint64(0) << 128.0 << QSize(1707, 960);
    QTest::newRow("the screen's, spelt as users do") << " Screen " << "" << 1.0f << qint64(0) << 96.0 << QSize(1280, 720);
    // The largest slide: 144 dpi would take 65 million pixels, 71 dpi takes 15.8.
    QTest::newRow("largest slide within the budget") << "" << "" << 1.0f << LargestSideEmu << 71.0 << QSize(3976, 3976);
    // 13.33 x 7.5 in is 100 square inches, so 100 dpi meets the budget of 1 million pixels
    // exactly; a density that just reaches the budget is accepted.
    QTest::newRow("a smaller budget") << "" << "1" << 1.0f << qint64(0) << 100.0 << QSize(1333, 750);
    // 1 million pixels over 56 x 56 in: 17.86 dpi, of which 17 whole.
    QTest::newRow("whole densities only") << "screen" << "1" << 1.0f << LargestSideEmu << 17.0 << QSize(952, 952);
}

void TestPictureResolution::followsTheOptions()
{
    QFETCH(QString, dpi);
    QFETCH(QString, megapixels);
    QFETCH(float, scale);
    QFETCH(qint64, side);
    QFETCH(double, dotsPerInch);
    QFETCH(QSize, size);
    setPictureOptions(dpi, megapixels);
    KPictureResolution resolution;
    QString error;
    QVERIFY2(KPictureResolution::forSlide(side ? side : WideWidthEmu, side ? side : WideHeightEmu, scale, &resolution,
                                          &error),
             qPrintable(error));
    QCOMPARE(resolution.dotsPerInch, dotsPerInch);
    QCOMPARE(resolution.pixelSize, size);
}

void TestPictureResolution::drawsScreenShapedSlidesFullHd_data()
{
    QTest::addColumn<qint64>("widthEmu");
    QTest::addColumn<qint64>("heightEmu");
    QTest::addColumn<QString>("dpi");        // picture_dpi; empty for unset
    QTest::addColumn<QString>("megapixels"); // picture_megapixels; empty for unset
    QTest::addColumn<QSize>("size");

    const auto inches = [](double value) { return qint64(qRound64(value * 914400)); };
    QTest::newRow("16:9, 13.33 in wide") << qint64(12192000) << qint64(6858000) << "" << "" << QSize(1920, 1080);
    QTest::newRow("16:9, 10 in wide") << qint64(9144000) << qint64(5143500) << "" << "" << QSize(1920, 1080);
    QTest::newRow("16:9, a little taller than 10 x 5.625 in") << qint64(9144000) << qint64(5145088) << "" << "" << QSize(1919, 1080);
    QTest::newRow("16:9, 2 in wide") << inches(2) << inches(1.125) << "" << "" << QSize(1920, 1080);
    QTest::newRow("16:9, 20 in wide") << inches(20) << inches(11.25) << "" << "" << QSize(2880, 1620);
    QTest::newRow("4:3, 10 in wide") << qint64(9144000) << qint64(6858000) << "" << "" << QSize(1440, 1080);
    QTest::newRow("4:3, 8 in wide") << inches(8) << inches(6) << "" << "" << QSize(1440, 1080);
    QTest::newRow("16:10, 10 in wide") << inches(10) << inches(6.25) << "" << "" << QSize(1728, 1080);
    QTest::newRow("16:10, 16 in wide") << inches(16) << inches(10) << "" << "" << QSize(2304, 1440);
    // Only slides of a screen's shape: upright ones and paper stay at 144 dpi.
    QTest::newRow("9:16 upright") << inches(5.625) << inches(10) << "" << "" << QSize(810, 1440);
    QTest::newRow("A4 across") << inches(11.69) << inches(8.27) << "" << "" << QSize(1683, 1191);
    QTest::newRow("A5 across") << inches(8.27) << inches(5.83) << "" << "" << QSize(1191, 840);
    QTest::newRow("2:1") << inches(10) << inches(5) << "" << "" << QSize(1440, 720);
    // A density the user asks for is kept, and the budget still bounds the picture.
    QTest::newRow("16:9, 10 in wide at 144 dpi asked for") << qint64(9144000) << qint64(5143500) << "144" << ""
                                                           << QSize(1440, 810);
    QTest::newRow("16:9, 10 in wide at the screen's") << qint64(9144000) << qint64(5143500) << "screen" << ""
                                                      << QSize(960, 540);
    QTest::newRow("16:9, 10 in wide within a million pixels") << qint64(9144000) << qint64(5143500) << "" << "1"
                                                              << QSize(1330, 748);
}

void TestPictureResolution::drawsScreenShapedSlidesFullHd()
{
    QFETCH(qint64, widthEmu);
    QFETCH(qint64, heightEmu);
    QFETCH(QString, dpi);
    QFETCH(QString, megapixels);
    QFETCH(QSize, size);
    setPictureOptions(dpi, megapixels);
    KPictureResolution resolution;
    QString error;
    QVERIFY2(KPictureResolution::forSlide(widthEmu, heightEmu, 1.0f, &resolution, &error), qPrintable(error));
    QCOMPARE(resolution.pixelSize, size);
}

// The first row of each option expects the name and range in the message, the others just the
// quoted value. The numbers lie one step outside the limits, while 144.5 is within them and fails
// for its fraction alone. The least of 24 binds the option only: a budget may still lower the
// result to 17.
void TestPictureResolution::refusesWhatAnOptionCannotHold_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    QTest::newRow("a word") << QByteArray(KHostSettings::PictureDpi) << "sharp"
                            << "picture_dpi (VANTILE_PICTURE_DPI) must be screen or a whole number from 24 to 1200";
    QTest::newRow("below the least") << QByteArray(KHostSettings::PictureDpi) << "23" << "not \"23\"";
    QTest::newRow("above the most") << QByteArray(KHostSettings::PictureDpi) << "1201" << "not \"1201\"";
    QTest::newRow("a fraction") << QByteArray(KHostSettings::PictureDpi) << "144.5" << "not \"144.5\"";
    QTest::newRow("no budget") << QByteArray(KHostSettings::PictureMegapixels) << "0"
                               << "picture_megapixels (VANTILE_PICTURE_MEGAPIXELS) must be a whole number from 1 to 100";
    QTest::newRow("budget beyond memory") << QByteArray(KHostSettings::PictureMegapixels) << "101" << "not \"101\"";
}

void TestPictureResolution::refusesWhatAnOptionCannotHold()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, value);
    QFETCH(QString, message);
    // The bad value is stored first; the refusal is expected from forSlide, when it reads the
    // option.
    KHostSettings::setValue(key.constData(), value);
    KPictureResolution resolution;
    QString error;
    QVERIFY(!KPictureResolution::forSlide(WideWidthEmu, WideHeightEmu, 1.0f, &resolution, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // vantile-export --dpi takes what picture_dpi takes.
    if (key == KHostSettings::PictureDpi)
        QVERIFY(!KPictureResolution::isDpiSetting(value));
}

// No GUI application is needed, since the screen's density comes from the scale passed in and not
// from a display.
QTEST_GUILESS_MAIN(TestPictureResolution)
#include "tst_pictureresolution.moc"
