// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <hostaccessors.h>
#include <kfakedeck.h>
#include <khosttestmain.h>

#include <kencodedpictures.h>
#include <kpngencoder.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <png.h>

#include <thread>

namespace {

// What a slide looks like to an encoder: smooth areas, hard edges and some noise.
QImage slideLike(const QSize &size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0, QColor(20, 60, 200, 255));
    gradient.setColorAt(1, QColor(250, 240, 10, 90));
    painter.fillRect(QRect(QPoint(), size), gradient);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, QStringLiteral("Quarterly results"));
    painter.end();
    QRandomGenerator random(7);
    for (int i = 0; i < size.width() * size.height() / 16; ++i)
        image.setPixel(random.bounded(size.width()), random.bounded(size.height()), random.generate());
    return image;
}

// The filter-type byte of every row, from the file's compressed image data.
QByteArray rowFilters(const QByteArray &png, int rowBytes)
{
    QByteArray compressed;
    int height = 0;
    for (int at = 8; at + 12 <= png.size();) {
        const int length = qFromBigEndian<qint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IHDR")
            height = qFromBigEndian<qint32>(png.constData() + at + 12);
        else if (type == "IDAT")
            compressed += png.mid(at + 8, length);
        at += 12 + length;
    }
    QByteArray sized(4, '\0');
    qToBigEndian(quint32(height * (1 + rowBytes)), sized.data());
    const QByteArray rows = qUncompress(sized + compressed);
    QByteArray filters;
    for (int y = 0; y < height && rows.size() == height * (1 + rowBytes); ++y)
        filters += rows.at(y * (1 + rowBytes));
    return filters;
}

// libpng's own reading, without Qt between.
QImage readWithLibpng(const QString &path)
{
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, QFile::encodeName(path).constData()))
        return QImage();
    png.format = PNG_FORMAT_BGRA; // QImage::Format_ARGB32 on a little-endian machine
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (!png_image_finish_read(&png, nullptr, image.bits(), image.bytesPerLine(), nullptr)) {
        png_image_free(&png);
        return QImage();
    }
    return image;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The host's application object makes Qt write the slide pictures the host hands out
// through the host's own writer, and every other PNG file through Qt's.
class TestPngWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void writesThroughTheHostWriter_data();
    void writesThroughTheHostWriter();
    void leavesOtherImagesToQt_data();
    void leavesOtherImagesToQt();
    void leavesOtherWritesToQt_data();
    void leavesOtherWritesToQt();
    void writesTheFileEncodedAhead();
    void writesTheSlidePicturesTheHostDraws();
    void handsTheJudgedFormOverWithItsFile();
    void reportsAFullDisk();
    void writesPicturesLibreOfficeReads();

private:
    QTemporaryDir m_folder;
};

void TestPngWriter::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

void TestPngWriter::writesThroughTheHostWriter_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("channels");
    QTest::newRow("a slide") << slideLike(QSize(1280, 720), QImage::Format_RGB32) << 3;
    QTest::newRow("odd width") << slideLike(QSize(333, 7), QImage::Format_RGB32) << 3;
    QTest::newRow("one pixel") << slideLike(QSize(1, 1), QImage::Format_RGB32) << 3;
    QTest::newRow("alpha") << slideLike(QSize(301, 101), QImage::Format_ARGB32) << 4;
    QTest::newRow("premultiplied alpha") << slideLike(QSize(301, 101), QImage::Format_ARGB32_Premultiplied) << 4;
}

// Saved with the default quality, by file name alone and as the builder saves.
void TestPngWriter::writesThroughTheHostWriter()
{
    QFETCH(QImage, image);
    QFETCH(int, channels);
    const QString path = m_folder.filePath(QStringLiteral("temp1.PNG"));
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    KEncodedPictures::handOut(image);
    QVERIFY(image.save(path));

    // Qt's own writer would choose among the filters row by row; the host's always takes Up.
    const QByteArray filters = rowFilters(contents(path), image.width() * channels);
    QCOMPARE(filters, QByteArray(image.height(), '\2'));
    // Also the builder's own way: into a file it opened, with the format named.
    QFile opened(m_folder.filePath(QStringLiteral("temp2.PNG")));
    QVERIFY(opened.open(QIODevice::WriteOnly));
    KEncodedPictures::handOut(image);
    QVERIFY(image.save(&opened, "PNG"));
    opened.close();
    QCOMPARE(contents(opened.fileName()), contents(path));

    const QImage expected = image.convertToFormat(channels == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QImage byQt(path);
    QCOMPARE(byQt.format(), expected.format());
    QCOMPARE(byQt, expected);
    QCOMPARE(byQt.dotsPerMeterX(), 3780);
    QCOMPARE(readWithLibpng(path), expected.convertToFormat(QImage::Format_ARGB32));
}

void TestPngWriter::leavesOtherImagesToQt_data()
{
    QTest::addColumn<QImage>("image");
    const QImage slide = slideLike(QSize(64, 48), QImage::Format_RGB32);
    QTest::newRow("grey") << slide.convertToFormat(QImage::Format_Grayscale8);
    QTest::newRow("palette") << slide.convertToFormat(QImage::Format_Indexed8);
    QTest::newRow("one bit") << slide.convertToFormat(QImage::Format_Mono);
    QImage titled = slide;
    titled.setText(QStringLiteral("Title"), QStringLiteral("Quarterly results"));
    QTest::newRow("with text") << titled;
}

// Pictures handed out that the host's writer has no fast road for go to Qt's own writer,
// which keeps their kind of pixels and their texts.
void TestPngWriter::leavesOtherImagesToQt()
{
    QFETCH(QImage, image);
    const QString path = m_folder.filePath(QStringLiteral("other.PNG"));
    KEncodedPictures::handOut(image);
    QVERIFY(image.save(path));
    const QImage byQt(path);
    QCOMPARE(byQt.format(), image.format());
    QCOMPARE(byQt, image);
    QCOMPARE(byQt.text(QStringLiteral("Title")), image.text(QStringLiteral("Title")));
    QCOMPARE(readWithLibpng(path), image.convertToFormat(QImage::Format_ARGB32));
}

enum class KHandedOut { None, WrittenAlready, AnotherPicture, OnAnotherThread };
Q_DECLARE_METATYPE(KHandedOut)

void TestPngWriter::leavesOtherWritesToQt_data()
{
    QTest::addColumn<KHandedOut>("handedOut");
    QTest::newRow("nothing handed out") << KHandedOut::None;
    QTest::newRow("the picture handed out written already") << KHandedOut::WrittenAlready;
    QTest::newRow("another picture handed out") << KHandedOut::AnotherPicture;
    QTest::newRow("handed out on another thread") << KHandedOut::OnAnotherThread;
}

// A program that embeds the host (LibreOffice with its Qt interface) writes its own PNG
// files through Qt: Qt's writer writes them, with every option it offers, not the host's.
void TestPngWriter::leavesOtherWritesToQt()
{
    QFETCH(KHandedOut, handedOut);
    const QImage image = slideLike(QSize(320, 180), QImage::Format_RGB32);
    const QImage picture = slideLike(QSize(160, 90), QImage::Format_RGB32);
    const QString path = m_folder.filePath(QStringLiteral("program.png"));
    const QString picturePath = m_folder.filePath(QStringLiteral("picture.png"));
    switch (handedOut) {
    case KHandedOut::None:
        KEncodedPictures::handOut(QImage());
        break;
    case KHandedOut::WrittenAlready:
        KEncodedPictures::handOut(image);
        QVERIFY(image.save(picturePath));
        break;
    case KHandedOut::AnotherPicture:
        KEncodedPictures::handOut(picture);
        break;
    case KHandedOut::OnAnotherThread:
        std::thread([image] { KEncodedPictures::handOut(image); }).join();
        break;
    }

    // The first write after a picture that was never saved may pass through the host's
    // writer, but Qt's writer writes the image.
    QVERIFY(image.save(path));
    QCOMPARE(QImage(path), image);
    QVERIFY(rowFilters(contents(path), image.width() * 3) != QByteArray(image.height(), '\2'));

    QFile::remove(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QImageWriter writer(&file, "png");
    QVERIFY(writer.supportsOption(QImageIOHandler::Description)); // Qt's writer's, not the host's
    writer.setText(QStringLiteral("Title"), QStringLiteral("Quarterly results"));
    QVERIFY(writer.write(image));
    file.close();
    const QImage byQt(path);
    QCOMPARE(byQt, image);
    QCOMPARE(byQt.text(QStringLiteral("Title")), QStringLiteral("Quarterly results"));
    QVERIFY(rowFilters(contents(path), image.width() * 3) != QByteArray(image.height(), '\2'));
    KEncodedPictures::handOut(QImage());
}

// The file the host encoded ahead is written for the very picture it was kept for, once,
// at the default quality; anything else is encoded when it is saved.
void TestPngWriter::writesTheFileEncodedAhead()
{
    const QImage slide = slideLike(QSize(320, 180), QImage::Format_RGB32);
    const auto encoded = [](const QImage &image) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        return KPngEncoder::encode(image, -1, &file) ? file.data() : QByteArray();
    };
    const auto saved = [this](const QImage &image, int quality) {
        const QString path = m_folder.filePath(QStringLiteral("ahead.PNG"));
        QFile::remove(path);
        KEncodedPictures::handOut(image);
        return image.save(path, nullptr, quality) ? contents(path) : QByteArray();
    };
    // Another picture's file, so that the test sees which one was written.
    const QByteArray kept = encoded(slideLike(QSize(32, 18), QImage::Format_RGB32));
    const QByteArray own = encoded(slide);
    QVERIFY(!kept.isEmpty());
    QVERIFY(kept != own);

    KEncodedPictures::keep(slide, kept);
    QCOMPARE(saved(slide, -1), kept);
    QCOMPARE(saved(slide, -1), own);

    KEncodedPictures::keep(slide, kept);
    QVERIFY(saved(slide, 100) != kept);
    QImage changed = slide;
    changed.setPixel(0, 0, qRgb(1, 2, 3));
    QVERIFY(saved(changed, -1) != kept);
    QImage otherResolution = slide;
    otherResolution.setDotsPerMeterX(slide.dotsPerMeterX() + 1);
    QVERIFY(saved(otherResolution, -1) != kept);
    QCOMPARE(saved(slide, -1), kept);
}

// The plug-in saves each slide picture right after the host drew it.
void TestPngWriter::writesTheSlidePicturesTheHostDraws()
{
    const KFakeDeck deck;
    const auto document = deck.open();
    for (int number = 1; number <= deck.nSlides; ++number) {
        const QImage slide = exportSlideImage(number);
        QVERIFY(!slide.isNull());
        QFile file(m_folder.filePath(QStringLiteral("temp%1.PNG").arg(number)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(slide.save(&file, "PNG"));
        file.close();
        const int channels = slide.hasAlphaChannel() ? 4 : 3;
        QCOMPARE(rowFilters(contents(file.fileName()), slide.width() * channels), QByteArray(slide.height(), '\2'));
    }
}

// What the drawing thread judged goes with the very file written from its bytes, once;
// a file of other bytes (another picture, or one changed on disk) is judged afresh.
void TestPngWriter::handsTheJudgedFormOverWithItsFile()
{
    const QImage slide = slideLike(QSize(320, 180), QImage::Format_RGB32);
    QBuffer encoded;
    QVERIFY(encoded.open(QIODevice::WriteOnly) && KPngEncoder::encode(slide, -1, &encoded));
    const QString path = m_folder.filePath(QStringLiteral("judged.PNG"));
    const QString other = m_folder.filePath(QStringLiteral("other.PNG"));
    const auto save = [path](const QImage &image) {
        QFile::remove(path);
        KEncodedPictures::handOut(image);
        return image.save(path);
    };
    const QByteArray jpeg("\xff\xd8\xff judged");

    KEncodedPictures::keep(slide, encoded.data(), jpeg);
    QVERIFY(!KEncodedPictures::takeCompactForm(path)); // nothing written yet
    QVERIFY(save(slide));
    QVERIFY(slideLike(QSize(320, 180), QImage::Format_ARGB32).save(other));
    QVERIFY(!KEncodedPictures::takeCompactForm(other));
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::ReadWrite) && changed.seek(changed.size() - 1) && changed.write("\x01") == 1);
    changed.close();
    QVERIFY(!KEncodedPictures::takeCompactForm(path));

    KEncodedPictures::keep(slide, encoded.data(), jpeg);
    QVERIFY(save(slide));
    QCOMPARE(KEncodedPictures::takeCompactForm(path), std::optional<QByteArray>(jpeg));
    QVERIFY(!KEncodedPictures::takeCompactForm(path));

    // Judged to stay PNG, and not judged at all.
    KEncodedPictures::keep(slide, encoded.data(), QByteArray());
    QVERIFY(save(slide));
    QCOMPARE(KEncodedPictures::takeCompactForm(path), std::optional<QByteArray>(QByteArray()));
    KEncodedPictures::keep(slide, encoded.data());
    QVERIFY(save(slide));
    QVERIFY(!KEncodedPictures::takeCompactForm(path));
}

void TestPngWriter::reportsAFullDisk()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("this system has no full device");
    const QString path = m_folder.filePath(QStringLiteral("full.PNG"));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    const QImage slide = slideLike(QSize(640, 360), QImage::Format_RGB32);
    KEncodedPictures::handOut(slide);
    QVERIFY(!slide.save(path));
}

// LibreOffice takes the picture into a PDF losslessly; the pixels it read come back out
// of the PDF unchanged.
void TestPngWriter::writesPicturesLibreOfficeReads()
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        QSKIP("LibreOffice or pdfimages is not installed");
    const QImage image = slideLike(QSize(640, 360), QImage::Format_RGB32);
    const QString picture = m_folder.filePath(QStringLiteral("slide.PNG"));
    KEncodedPictures::handOut(image);
    QVERIFY(image.save(picture));
    const QString pdfFolder = m_folder.filePath(QStringLiteral("pdf"));
    QProcess converter;
    converter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    converter.start(QStringLiteral("soffice"),
                    {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                     QStringLiteral("-env:UserInstallation=")
                         + QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("profile"))).toString(),
                     QStringLiteral("--convert-to"),
                     QStringLiteral("pdf:draw_pdf_Export:{\"UseLosslessCompression\":{\"type\":\"boolean\",\"value\":\"true\"},"
                                    "\"ReduceImageResolution\":{\"type\":\"boolean\",\"value\":\"false\"}}"),
                     QStringLiteral("--outdir"), pdfFolder, picture});
    QVERIFY(converter.waitForFinished(120000));
    const QString pdf = QDir(pdfFolder).filePath(QStringLiteral("slide.pdf"));
    QVERIFY2(QFileInfo::exists(pdf), converter.readAllStandardOutput().constData());
    QCOMPARE(QProcess::execute(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, pdfFolder + QStringLiteral("/picture")}), 0);
    QCOMPARE(QImage(pdfFolder + QStringLiteral("/picture-000.png")).convertToFormat(QImage::Format_RGB32), image);
}

VANTILE_HOST_TEST_MAIN(TestPngWriter)

#include "tst_pngwriter.moc"
