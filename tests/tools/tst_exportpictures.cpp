// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of an export as vantile-export writes them: which are stored as JPEG,
// and how close those stay to the lossless pictures.
#include <kcompactpicture.h>
#include <kpicturedeck.h>
#include <kpptxwriter.h>
#include <kslidepictures.h>
#include <kzipreader.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
constexpr qint64 WideWidthEmu = 12192000;
constexpr qint64 WideHeightEmu = 6858000;

// Exports one deck into its own folder; the export's path, or empty with the reason failed.
QString exportDeck(const QString &deck, const QString &folder, const QStringList &options)
{
    QDir().mkpath(folder);
    QProcess exporter;
    exporter.start(Exporter, QStringList{deck, QStringLiteral("--dir"), folder} + options);
    if (!exporter.waitForFinished(120000) || exporter.exitCode() != 0) {
        QTest::qFail(exporter.readAllStandardError().constData(), __FILE__, __LINE__);
        return QString();
    }
    return QString::fromUtf8(exporter.readAllStandardOutput()).section(QLatin1Char('\t'), 0, 0);
}

QString contentTypes(const QString &package)
{
    return QString::fromUtf8(KZipReader(package).part(QStringLiteral("[Content_Types].xml")));
}

} // namespace

class TestExportPictures : public QObject
{
    Q_OBJECT

private slots:
    void photographsBecomeJpegTextStaysPng();
};

// A deck whose first slide is a photograph and whose second is text, exported as it
// comes and with --lossless: the photograph alone is stored as JPEG, close to its PNG.
void TestExportPictures::photographsBecomeJpegTextStaysPng()
{
    QTemporaryDir work;
    // The size the export draws a 16:9 slide at, so that LibreOffice's drawing of the deck
    // keeps the text as sharp as it is here.
    const QSize size(1920, 1080);
    const QString photo = work.filePath(QStringLiteral("photo.png"));
    const QString text = work.filePath(QStringLiteral("text.png"));
    QVERIFY(KSlidePictures::photograph(size, 2).save(photo));
    QVERIFY(KSlidePictures::textSlide(size).save(text));
    const QString deck = work.filePath(QStringLiteral("slides.pptx"));
    QString error;
    QVERIFY2(KPptxWriter::write(deck, WideWidthEmu, WideHeightEmu, {photo, text}, &error), qPrintable(error));

    const QString compact = exportDeck(deck, work.filePath(QStringLiteral("compact")), {});
    const QString lossless = exportDeck(deck, work.filePath(QStringLiteral("lossless")), {QStringLiteral("--lossless")});
    QVERIFY(!compact.isEmpty() && !lossless.isEmpty());
    KPictureDeck compactDeck;
    KPictureDeck losslessDeck;
    QVERIFY2(KPictureDeck::read(compact, &compactDeck, &error), qPrintable(error));
    QVERIFY2(KPictureDeck::read(lossless, &losslessDeck, &error), qPrintable(error));

    QCOMPARE(compactDeck.pictureParts, QStringList({"ppt/media/image1.jpeg", "ppt/media/image2.png"}));
    QCOMPARE(losslessDeck.pictureParts, QStringList({"ppt/media/image1.png", "ppt/media/image2.png"}));
    for (const QString &type : {QStringLiteral("<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"),
                                QStringLiteral("<Default Extension=\"png\" ContentType=\"image/png\"/>")})
        QVERIFY2(contentTypes(compact).contains(type), qPrintable(type));
    QVERIFY(!contentTypes(lossless).contains(QStringLiteral("jpeg")));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(compactDeck.pictures[i].size(), losslessDeck.pictures[i].size());
        const double psnr = KCompactPicture::psnr(compactDeck.pictures[i], losslessDeck.pictures[i]);
        QVERIFY2(psnr >= 38.0, qPrintable(QStringLiteral("slide %1: %2 dB").arg(i + 1).arg(psnr)));
    }
    QVERIFY(QFileInfo(compact).size() < QFileInfo(lossless).size());
}

QTEST_MAIN(TestExportPictures)
#include "tst_exportpictures.moc"
