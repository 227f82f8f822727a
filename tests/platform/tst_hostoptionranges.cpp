// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kenvironmentguard.h>
#include <khostsettings.h>
#include <klitestyle.h>
#include <kpdfsliderenderer.h>
#include <kpictureresolution.h>
#include <kpptxreader.h>

#include <QtTest>

// Every number option of the host, as a user sets it (VANTILE_<KEY>), at each end of the
// range the README gives it and one step beyond, read by the library that obeys it.
class TestHostOptionRanges : public QObject
{
    Q_OBJECT
private slots:
    void everyOptionAtAndBeyondItsBounds_data();
    void everyOptionAtAndBeyondItsBounds();
    void scaleFactorAtAndBeyondItsBounds_data();
    void scaleFactorAtAndBeyondItsBounds();
};

namespace {

constexpr qint64 WideSlideWidthEmu = 12192000;
constexpr qint64 WideSlideHeightEmu = 6858000;

// What the library that reads the option made of it: the option's refusal, or anything
// else (which may be another failure, such as LibreOffice missing, once the option is taken).
QString readerError(const QByteArray &key)
{
    QString error;
    if (key == KHostSettings::SofficeTimeoutSeconds || key == KHostSettings::SofficeMemoryLimitMb) {
        // The options are read before the program is looked for.
        KHostSettings::setValue(KHostSettings::SofficeProgram, QStringLiteral("/nonexistent/soffice"));
        KPdfSlideRenderer renderer(QStringLiteral(VANTILE_SAMPLE_DECK), 1);
        renderer.renderSlide(1, QSize(32, 18));
        KHostSettings::reset(KHostSettings::SofficeProgram);
        return renderer.errorString();
    }
    if (key == KHostSettings::DeckReadLimitMb || key == KHostSettings::DeckSlideLimit) {
        KPptxDeck deck;
        KPptxReader::read(QStringLiteral(VANTILE_SAMPLE_DECK), &deck, &error);
        return error;
    }
    if (key == KHostSettings::PictureDpi || key == KHostSettings::PictureMegapixels) {
        KPictureResolution resolution;
        KPictureResolution::forSlide(WideSlideWidthEmu, WideSlideHeightEmu, 1, &resolution, &error);
        return error;
    }
    return QStringLiteral("no reader for %1").arg(QLatin1String(key));
}

} // namespace

void TestHostOptionRanges::everyOptionAtAndBeyondItsBounds_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("range"); // empty where the value is taken

    const auto row = [](const char *key, qint64 value, const char *range) {
        const QByteArray number = QByteArray::number(value);
        QTest::addRow("%s=%s", key, number.constData()) << QByteArray(key) << QString::fromLatin1(number)
                                                        << QString::fromLatin1(range);
    };
    // Each range at its bounds: the values just outside are named with the range, those on it taken.
    struct Range
    {
        const char *key;
        qint64 least;
        qint64 most;
        const char *text;
    };
    const Range ranges[] = {
        {"soffice_timeout", 1, 86400, "a whole number from 1 to 86400"},
        {"soffice_memory_mb", 0, 1073741824, "a whole number from 0 to 1073741824"},
        {"deck_read_mb", 1, 1048576, "a whole number from 1 to 1048576"},
        {"deck_slides", 1, 1000000, "a whole number from 1 to 1000000"},
        {"picture_dpi", 24, 1200, "screen or a whole number from 24 to 1200"},
        {"picture_megapixels", 1, 100, "a whole number from 1 to 100"},
    };
    for (const Range &range : ranges) {
        row(range.key, range.least - 1, range.text);
        row(range.key, range.least, "");
        row(range.key, range.most, "");
        row(range.key, range.most + 1, range.text);
    }
}

void TestHostOptionRanges::everyOptionAtAndBeyondItsBounds()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, value);
    QFETCH(QString, range);
    KEnvironmentGuard variables;
    const QByteArray variable = "VANTILE_" + key.toUpper();
    variables.set(variable.constData(), value.toUtf8());
    const QString error = readerError(key);
    const QString refusal = QStringLiteral("the host option %1 (%2) must be ")
                                .arg(QString::fromLatin1(key), QString::fromLatin1(variable));
    if (range.isEmpty())
        QVERIFY2(!error.contains(refusal), qPrintable(error));
    else
        QVERIFY2(error.contains(refusal + range + QStringLiteral(", not \"%1\"").arg(value)), qPrintable(error));
}

// The UI library takes a factor out of range as the screen's (the offscreen screen's is
// 1); the host program refuses such a factor at start with these bounds.
void TestHostOptionRanges::scaleFactorAtAndBeyondItsBounds_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("scale");
    QTest::newRow("below the least") << "0.24" << 1.0;
    QTest::newRow("the least") << "0.25" << 0.25;
    QTest::newRow("the most") << "8" << 8.0;
    QTest::newRow("above the most") << "8.01" << 1.0;
}

void TestHostOptionRanges::scaleFactorAtAndBeyondItsBounds()
{
    QFETCH(QString, value);
    QFETCH(double, scale);
    KEnvironmentGuard variables;
    variables.set("VANTILE_SCALE_FACTOR", value.toUtf8());
    QCOMPARE(KLiteStyle::dpiScale(), scale);
    double taken = 0;
    QString error;
    const bool bInRange = KHostSettings::number(KHostSettings::ScaleFactor, 0, KHostSettings::MinScaleFactor,
                                                KHostSettings::MaxScaleFactor, &taken, &error);
    QCOMPARE(bInRange, scale != 1.0);
    if (!bInRange)
        QVERIFY2(error.contains(QLatin1String("must be a number from 0.25 to 8")), qPrintable(error));
}

QTEST_MAIN(TestHostOptionRanges)
#include "tst_hostoptionranges.moc"
