// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which slide pictures go into a package as JPEG, and how close those stay to the PNG.
#include "kjpegencoder_p.h"
#include "kjpegrowreader_p.h"

#include <kcompactpicture.h>
#include <kslidepictures.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(KJpegEncoder::Chroma)

namespace {

constexpr QSize SlideSize(640, 360);

QImage translucentPhoto()
{
    QImage image = KSlidePictures::photograph(SlideSize, 2).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width() / 2; ++x)
            image.setPixel(x, y, image.pixel(x, y) & 0x80ffffff);
    }
    return image;
}

// The sampling factors of a progressive JPEG's first component: 0x22 for colour at half
// resolution in both directions, 0x11 for full resolution; -1 for no progressive frame.
int lumaSampling(const QByteArray &jpeg)
{
    const int frame = jpeg.indexOf("\xff\xc2");
    return frame < 0 || frame + 11 >= jpeg.size() ? -1 : uchar(jpeg[frame + 11]);
}

// The choice as the kept files alone make it: colour at half resolution, then at full
// resolution where halving was small enough but not close enough; a JPEG within the limit
// and close enough is kept.
QByteArray keptByTheRule(const QImage &picture, qint64 pngBytes)
{
    for (const auto chroma : {KJpegEncoder::Chroma::Halved, KJpegEncoder::Chroma::Full}) {
        const QByteArray kept = KJpegEncoder::encode(picture, KCompactPicture::JpegQuality, chroma);
        if (kept.size() > KCompactPicture::MaxJpegShare * pngBytes)
            return QByteArray();
        if (KCompactPicture::psnr(picture, QImage::fromData(kept, "JPEG")) >= KCompactPicture::MinPsnrDb)
            return kept;
    }
    return QByteArray();
}

// The PNG size that puts the limit at `share` of the kept JPEG's size.
qint64 pngBytesForLimit(const QImage &picture, KJpegEncoder::Chroma chroma, double share)
{
    const QByteArray kept = KJpegEncoder::encode(picture, KCompactPicture::JpegQuality, chroma);
    return qint64(std::floor(kept.size() * share / KCompactPicture::MaxJpegShare));
}

} // namespace

class TestCompactPicture : public QObject
{
    Q_OBJECT

private slots:
    void psnrOfKnownPairs_data();
    void psnrOfKnownPairs();
    void choosesJpegOnlyWhereItPays_data();
    void choosesJpegOnlyWhereItPays();
    void choiceFollowsTheKeptFile_data();
    void choiceFollowsTheKeptFile();
    void trialsDecodeToTheKeptPixels_data();
    void trialsDecodeToTheKeptPixels();
    void unreadableFileStaysAsItIs();
    void noJpegIsSmallerThanTheLeast_data();
    void noJpegIsSmallerThanTheLeast();
    void samePixelsMakeTheSameJpeg();
    void untriedPicturesCouldNotQualify_data();
    void untriedPicturesCouldNotQualify();
    void readsRowsAsQtReadsThem_data();
    void readsRowsAsQtReadsThem();
    void readsBrokenFilesWithoutHarm();
};

void TestCompactPicture::psnrOfKnownPairs_data()
{
    QTest::addColumn<QImage>("a");
    QTest::addColumn<QImage>("b");
    QTest::addColumn<double>("decibels");

    QImage grey(8, 4, QImage::Format_RGB32);
    grey.fill(QColor(100, 100, 100));
    QImage lighter(8, 4, QImage::Format_RGB32);
    lighter.fill(QColor(101, 101, 101));
    QImage oneChannel(8, 4, QImage::Format_RGB32);
    oneChannel.fill(QColor(100, 100, 103));
    QTest::newRow("equal") << grey << grey.convertToFormat(QImage::Format_RGB888) << qInf();
    // Off by one everywhere: 10 log10(255^2) = 48.13 dB.
    QTest::newRow("one step") << grey << lighter << 48.1308;
    // Off by 3 in one of three channels: mean square 3, 43.36 dB.
    QTest::newRow("one channel") << grey << oneChannel << 43.3596;
    QTest::newRow("other size") << grey << grey.copy(0, 0, 4, 4) << 0.0;
    QTest::newRow("null") << grey << QImage() << 0.0;
}

void TestCompactPicture::psnrOfKnownPairs()
{
    QFETCH(QImage, a);
    QFETCH(QImage, b);
    QFETCH(double, decibels);
    const double psnr = KCompactPicture::psnr(a, b);
    if (qIsInf(decibels))
        QVERIFY(qIsInf(psnr));
    else
        QVERIFY2(qAbs(psnr - decibels) < 0.001, qPrintable(QString::number(psnr)));
}

void TestCompactPicture::choosesJpegOnlyWhereItPays_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("sampling"); // of the JPEG chosen; 0 for PNG kept

    QTest::newRow("photograph") << KSlidePictures::photograph(SlideSize, 2) << 0x22;
    QTest::newRow("grainy photograph") << KSlidePictures::photograph(SlideSize, 3) << 0x22;
    QTest::newRow("text") << KSlidePictures::textSlide(SlideSize) << 0;
    QTest::newRow("coloured words on a photograph") << KSlidePictures::colouredWordsOnPhotograph(SlideSize) << 0x11;
    // Grain this strong leaves no JPEG of quality 90 close enough.
    QTest::newRow("noise") << KSlidePictures::photograph(SlideSize, 12) << 0;
    QTest::newRow("transparency") << translucentPhoto() << 0;
}

void TestCompactPicture::choosesJpegOnlyWhereItPays()
{
    QFETCH(QImage, picture);
    QFETCH(int, sampling);
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("slide.png"));
    const QString jpeg = folder.filePath(QStringLiteral("slide.jpg"));
    QVERIFY(picture.save(png));

    const QString chosen = KCompactPicture::choose(png, jpeg);
    // The drawing threads judge the picture in memory; their choice must be the file's.
    const QByteArray compact = KCompactPicture::compactForm(picture, QFileInfo(png).size());
    if (sampling == 0) {
        QCOMPARE(chosen, png);
        QVERIFY(!QFileInfo::exists(jpeg));
        QVERIFY(compact.isEmpty());
        return;
    }
    QCOMPARE(chosen, jpeg);
    QFile file(jpeg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(compact, bytes);
    QVERIFY(bytes.startsWith("\xff\xd8\xff"));
    QCOMPARE(lumaSampling(bytes), sampling);
    QVERIFY2(bytes.size() <= 0.6 * QFileInfo(png).size(), qPrintable(QString::number(bytes.size())));
    const double psnr = KCompactPicture::psnr(QImage(png), QImage::fromData(bytes, "JPEG"));
    QVERIFY2(psnr >= 38.0, qPrintable(QString::number(psnr)));
}

void TestCompactPicture::choiceFollowsTheKeptFile_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<qint64>("pngBytes");
    QTest::addColumn<bool>("compact");

    const auto halved = KJpegEncoder::Chroma::Halved;
    const auto full = KJpegEncoder::Chroma::Full;
    const QImage photo = KSlidePictures::photograph(SlideSize, 2);
    const QImage words = KSlidePictures::colouredWordsOnPhotograph(SlideSize);
    // Limits at, just below and well above the kept file's size: the trial, which is
    // larger, is over some of them.
    QTest::newRow("photograph, limit at the JPEG") << photo << pngBytesForLimit(photo, halved, 1.0) + 1 << true;
    QTest::newRow("photograph, limit a little below") << photo << pngBytesForLimit(photo, halved, 0.98) << false;
    QTest::newRow("photograph, limit above the trial") << photo << pngBytesForLimit(photo, halved, 2.0) << true;
    QTest::newRow("coloured words, limit at the full-colour JPEG") << words << pngBytesForLimit(words, full, 1.0) + 1 << true;
    QTest::newRow("coloured words, limit a little below") << words << pngBytesForLimit(words, full, 0.98) << false;
    QTest::newRow("coloured words, limit below the halved JPEG") << words << pngBytesForLimit(words, halved, 0.98) << false;
    QTest::newRow("noise, generous limit") << KSlidePictures::photograph(SlideSize, 12)
                                           << pngBytesForLimit(KSlidePictures::photograph(SlideSize, 12), full, 2.0) << false;
}

// The choice is made on cheaper trial files; it must be the one the kept files make, and
// hand over the kept file itself.
void TestCompactPicture::choiceFollowsTheKeptFile()
{
    QFETCH(QImage, picture);
    QFETCH(qint64, pngBytes);
    QFETCH(bool, compact);
    const QByteArray chosen = KCompactPicture::compactForm(picture, pngBytes);
    QCOMPARE(chosen, keptByTheRule(picture, pngBytes));
    QCOMPARE(!chosen.isEmpty(), compact);
}

void TestCompactPicture::trialsDecodeToTheKeptPixels_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<KJpegEncoder::Chroma>("chroma");

    QTest::newRow("photograph") << KSlidePictures::photograph(SlideSize, 2) << KJpegEncoder::Chroma::Halved;
    QTest::newRow("photograph, full colour") << KSlidePictures::photograph(SlideSize, 2) << KJpegEncoder::Chroma::Full;
    QTest::newRow("coloured words, full colour")
        << KSlidePictures::colouredWordsOnPhotograph(SlideSize) << KJpegEncoder::Chroma::Full;
    // Half blocks at the edges.
    QTest::newRow("odd size") << KSlidePictures::photograph(QSize(641, 361), 3) << KJpegEncoder::Chroma::Halved;
    QTest::newRow("text") << KSlidePictures::textSlide(SlideSize) << KJpegEncoder::Chroma::Halved;
}

// Pictures are judged by their trial; that holds only while a trial and the file kept
// differ in how their blocks are written, not in the blocks.
void TestCompactPicture::trialsDecodeToTheKeptPixels()
{
    QFETCH(QImage, picture);
    QFETCH(KJpegEncoder::Chroma, chroma);
    const QByteArray kept = KJpegEncoder::encode(picture, KCompactPicture::JpegQuality, chroma);
    const QImage keptPixels = QImage::fromData(kept, "JPEG");
    QVERIFY(!keptPixels.isNull());
    for (const auto coding : {KJpegEncoder::Coding::Trial, KJpegEncoder::Coding::Estimate}) {
        const QByteArray other = KJpegEncoder::encode(picture, KCompactPicture::JpegQuality, chroma, coding);
        QVERIFY(other != kept);
        QCOMPARE(lumaSampling(other), -1); // sequential
        QCOMPARE(QImage::fromData(other, "JPEG"), keptPixels);
    }
}

void TestCompactPicture::unreadableFileStaysAsItIs()
{
    QTemporaryDir folder;
    const QString notPicture = folder.filePath(QStringLiteral("slide.png"));
    QFile file(notPicture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    const QString jpeg = folder.filePath(QStringLiteral("slide.jpg"));
    QCOMPARE(KCompactPicture::choose(notPicture, jpeg), notPicture);
    const QString missing = folder.filePath(QStringLiteral("gone.png"));
    QCOMPARE(KCompactPicture::choose(missing, jpeg), missing);
    QVERIFY(!QFileInfo::exists(jpeg));
    // A JPEG that cannot be written leaves the PNG in place.
    QVERIFY(KSlidePictures::photograph(SlideSize, 2).save(notPicture));
    QCOMPARE(KCompactPicture::choose(notPicture, folder.filePath(QStringLiteral("no/such/folder/slide.jpg"))),
             notPicture);
}

void TestCompactPicture::noJpegIsSmallerThanTheLeast_data()
{
    QTest::addColumn<QImage>("picture");
    QImage white(1920, 1080, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::black);
    QImage odd(17, 9, QImage::Format_RGB32);
    odd.fill(QColor(200, 30, 60));
    QTest::newRow("white slide") << white;
    QTest::newRow("one pixel") << dot;
    QTest::newRow("odd sides") << odd;
    QTest::newRow("text") << KSlidePictures::textSlide(QSize(1920, 1080));
    QTest::newRow("photograph") << KSlidePictures::photograph(SlideSize, 2);
}

// Pictures whose PNG is smaller than the least JPEG of their size are never tried as
// JPEG; that must not keep a JPEG that would have qualified out.
void TestCompactPicture::noJpegIsSmallerThanTheLeast()
{
    QFETCH(QImage, picture);
    const qint64 least = KJpegEncoder::leastBytes(picture.size());
    for (const auto chroma : {KJpegEncoder::Chroma::Halved, KJpegEncoder::Chroma::Full}) {
        const QByteArray jpeg = KJpegEncoder::encode(picture, KCompactPicture::JpegQuality, chroma);
        QVERIFY2(jpeg.size() >= least, qPrintable(QStringLiteral("%1 < %2").arg(jpeg.size()).arg(least)));
    }
}

// Drawn slides reach the encoder in their own 32-bit layout, other pictures as RGB rows:
// the file must not depend on which (a channel taken for another would).
void TestCompactPicture::samePixelsMakeTheSameJpeg()
{
    const QImage picture = KSlidePictures::colouredWordsOnPhotograph(SlideSize);
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    for (const auto chroma : {KJpegEncoder::Chroma::Halved, KJpegEncoder::Chroma::Full}) {
        const QByteArray jpeg = KJpegEncoder::encode(picture, KCompactPicture::JpegQuality, chroma);
        QVERIFY(!jpeg.isEmpty());
        QCOMPARE(jpeg, KJpegEncoder::encode(picture.convertToFormat(QImage::Format_RGB888), KCompactPicture::JpegQuality,
                                            chroma));
    }
}

void TestCompactPicture::untriedPicturesCouldNotQualify_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("tried");

    QTest::newRow("photograph") << KSlidePictures::photograph(QSize(1920, 1080), 2) << true;
    QTest::newRow("coloured words on a photograph") << KSlidePictures::colouredWordsOnPhotograph(QSize(1920, 1080)) << true;
    QTest::newRow("text") << KSlidePictures::textSlide(QSize(1920, 1080)) << false;
    QTest::newRow("small text") << KSlidePictures::textSlide(SlideSize) << false;
}

// A picture left untried must be one whose JPEG is over the limit, so that leaving it
// changes no choice; and flat slides are left untried.
void TestCompactPicture::untriedPicturesCouldNotQualify()
{
    QFETCH(QImage, picture);
    QFETCH(bool, tried);
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("slide.png"));
    QVERIFY(picture.save(png));

    QCOMPARE(KCompactPicture::isWorthTrying(png), tried);
    if (!tried) {
        const QByteArray jpeg = KJpegEncoder::encode(picture, KCompactPicture::JpegQuality, KJpegEncoder::Chroma::Halved);
        QVERIFY2(jpeg.size() > KCompactPicture::MaxJpegShare * QFileInfo(png).size(), qPrintable(QString::number(jpeg.size())));
    }
}

void TestCompactPicture::readsRowsAsQtReadsThem_data()
{
    QTest::addColumn<QByteArray>("jpeg");

    const QImage photo = KSlidePictures::photograph(SlideSize, 2);
    QTest::newRow("colour halved") << KJpegEncoder::encode(photo, KCompactPicture::JpegQuality, KJpegEncoder::Chroma::Halved);
    QTest::newRow("colour full")
        << KJpegEncoder::encode(KSlidePictures::colouredWordsOnPhotograph(SlideSize), KCompactPicture::JpegQuality,
                                KJpegEncoder::Chroma::Full);
    // Odd sizes leave half a block of colour at the edges to upsample.
    QTest::newRow("odd size") << KJpegEncoder::encode(KSlidePictures::photograph(QSize(641, 361), 2),
                                                      KCompactPicture::JpegQuality, KJpegEncoder::Chroma::Halved);
    QByteArray grey;
    QBuffer file(&grey);
    QVERIFY(file.open(QIODevice::WriteOnly) && photo.convertToFormat(QImage::Format_Grayscale8).save(&file, "JPEG"));
    QTest::newRow("grey, baseline") << grey;
}

// The choice compares a picture with its JPEG as decoded row by row; it must see the
// pixels any reader of the file sees.
void TestCompactPicture::readsRowsAsQtReadsThem()
{
    QFETCH(QByteArray, jpeg);
    const QImage byQt = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!byQt.isNull());
    KJpegRowReader rows(jpeg);
    QCOMPARE(rows.size(), byQt.size());
    for (int y = 0; y < byQt.height(); ++y) {
        const QRgb *row = rows.nextRow();
        QVERIFY2(row, qPrintable(QStringLiteral("row %1 missing").arg(y)));
        const QRgb *expected = reinterpret_cast<const QRgb *>(byQt.constScanLine(y));
        for (int x = 0; x < byQt.width(); ++x) {
            if (qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])) != expected[x])
                QFAIL(qPrintable(QStringLiteral("%1,%2 is #%3, Qt reads #%4").arg(x).arg(y)
                                     .arg(row[x] & 0xffffff, 6, 16, QLatin1Char('0')).arg(expected[x] & 0xffffff, 6, 16, QLatin1Char('0'))));
        }
    }
    QVERIFY(!rows.nextRow());
}

void TestCompactPicture::readsBrokenFilesWithoutHarm()
{
    QVERIFY(KJpegRowReader(QByteArray()).size().isEmpty());
    KJpegRowReader garbage(QByteArray("not a picture at all"));
    QVERIFY(garbage.size().isEmpty());
    QVERIFY(!garbage.nextRow());
    // Cut short: libjpeg makes up the missing rows or gives up; either way the reader
    // ends within the picture's rows.
    const QByteArray jpeg = KJpegEncoder::encode(KSlidePictures::photograph(SlideSize, 2), KCompactPicture::JpegQuality,
                                                 KJpegEncoder::Chroma::Halved);
    KJpegRowReader cut(jpeg.left(jpeg.size() / 3));
    int rows = 0;
    while (cut.nextRow())
        ++rows;
    QVERIFY(rows <= SlideSize.height());
}

QTEST_MAIN(TestCompactPicture)
#include "tst_compactpicture.moc"
