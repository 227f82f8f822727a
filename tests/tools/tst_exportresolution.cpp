// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The size of the slide pictures vantile-export draws: the host's preset density, --dpi N
// and --dpi screen, on the usual slide sizes and on a poster that the pixel budget holds
// back, as the independent readers find them in every export.
#include <kcompactpicture.h>
#include <kpicturedeck.h>
#include <kpicturedeckcheck.h>
#include <kpptxwriter.h>
#include <kslidepictures.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

namespace {

const QString Exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
const QString ToolsDir = QStringLiteral(VANTILE_TOOLS_DIR);
// Mirrors the host's default budget of 16 million pixels.
constexpr double PixelBudget = 16e6;
// LibreOffice's page is compared with the picture at this density, where only what the
// eye sees counts: whether the picture covers the page, not how it was resampled.
constexpr int ShownDpi = 24;
constexpr double MinimumShownPsnr = 30.0;

struct KSlideShape
{
    const char *name;
    qint64 widthEmu;
    qint64 heightEmu;
};

const KSlideShape Shapes[] = {
    {"wide", 12192000, 6858000},     // 16:9, 13.33 x 7.5 in
    {"standard", 9144000, 6858000},  // 4:3, 10 x 7.5 in
    {"a4", 9906000, 6858000},        // A4 paper, 10.83 x 7.5 in
    {"poster", 30276000, 42804000},  // A0 portrait, 841 x 1189 mm
};

// The --dpi of each run; empty for none, which leaves the host's preset.
const QStringList Densities = {QString(), QStringLiteral("96"), QStringLiteral("screen")};

QString folderName(const QString &density)
{
    return density.isEmpty() ? QStringLiteral("preset") : density;
}

bool runs(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << "failed:" << process.readAllStandardError();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

} // namespace

class TestExportResolution : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesHaveThePresetSize_data();
    void picturesHaveThePresetSize();

private:
    QString deck(const QString &shape) const { return m_work.filePath(shape + QStringLiteral(".pptx")); }

    QTemporaryDir m_work;
    QHash<QString, QString> m_exports; // "<density folder>/<shape>" -> the export's path
};

// One photograph slide per shape, each shape exported once per density: one run of the
// exporter per density, over all four decks.
void TestExportResolution::initTestCase()
{
    QVERIFY(m_work.isValid());
    QStringList decks;
    for (const KSlideShape &shape : Shapes) {
        // JPEG keeps the poster's deck small; LibreOffice enlarges it smoothly.
        const QSize pictureSize(qRound(shape.widthEmu / 914400.0 * 48), qRound(shape.heightEmu / 914400.0 * 48));
        const QString picture = m_work.filePath(QLatin1String(shape.name) + QStringLiteral(".jpg"));
        QVERIFY(KSlidePictures::photograph(pictureSize, 0).save(picture, "JPEG", 90));
        QString error;
        QVERIFY2(KPptxWriter::write(deck(QLatin1String(shape.name)), shape.widthEmu, shape.heightEmu, {picture}, &error),
                 qPrintable(error));
        decks.append(deck(QLatin1String(shape.name)));
    }
    for (const QString &density : Densities) {
        const QString folder = m_work.filePath(folderName(density));
        QVERIFY(QDir().mkpath(folder));
        QStringList arguments = decks + QStringList{QStringLiteral("--dir"), folder};
        if (!density.isEmpty())
            arguments << QStringLiteral("--dpi") << density;
        QProcess exporter;
        exporter.start(Exporter, arguments);
        QVERIFY(exporter.waitForFinished(300000));
        QVERIFY2(exporter.exitStatus() == QProcess::NormalExit && exporter.exitCode() == 0,
                 exporter.readAllStandardError().constData());
        const QStringList lines = QString::fromUtf8(exporter.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), decks.size());
        QStringList exports;
        for (int i = 0; i < lines.size(); ++i) {
            exports.append(lines[i].section(QLatin1Char('\t'), 0, 0));
            m_exports.insert(folderName(density) + QLatin1Char('/') + QLatin1String(Shapes[i].name), exports.last());
        }
        // One LibreOffice run per folder reads all of its exports.
        QVERIFY(runs(QStringLiteral("soffice"),
                     QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                 QStringLiteral("-env:UserInstallation=file://%1/profile").arg(m_work.path()),
                                 QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                                 folder}
                         + exports));
    }
}

void TestExportResolution::picturesHaveThePresetSize_data()
{
    QTest::addColumn<QString>("exported"); // density folder and shape
    QTest::addColumn<QSize>("size"); // of the picture

    // 144 dpi, so that a 1920 x 1080 projector shows every pixel as it is.
    QTest::newRow("16:9") << "preset/wide" << QSize(1920, 1080);
    QTest::newRow("4:3") << "preset/standard" << QSize(1440, 1080);
    QTest::newRow("A4") << "preset/a4" << QSize(1560, 1080);
    // 144 dpi would take 32 million pixels; 101 dpi is the most that stays within 16.
    QTest::newRow("poster") << "preset/poster" << QSize(3344, 4728);
    QTest::newRow("16:9 at 96 dpi") << "96/wide" << QSize(1280, 720);
    QTest::newRow("4:3 at 96 dpi") << "96/standard" << QSize(960, 720);
    QTest::newRow("A4 at 96 dpi") << "96/a4" << QSize(1040, 720);
    QTest::newRow("poster at 96 dpi") << "96/poster" << QSize(3179, 4494);
    // The offscreen platform's screen has 100 dpi, which the plug-in's scale passes on.
    QTest::newRow("16:9 at the screen's") << "screen/wide" << QSize(1333, 750);
    QTest::newRow("4:3 at the screen's") << "screen/standard" << QSize(1000, 750);
    QTest::newRow("A4 at the screen's") << "screen/a4" << QSize(1083, 750);
    QTest::newRow("poster at the screen's") << "screen/poster" << QSize(3311, 4681);
}

// The package checker takes each export. Apache POI finds one slide whose background is
// the picture, stretched over the slide and drawn at the density asked for; LibreOffice
// shows it as one page of the slide's size that the picture covers.
void TestExportResolution::picturesHaveThePresetSize()
{
    QFETCH(QString, exported);
    QFETCH(QSize, size);
    const QString output = m_exports.value(exported);
    const QStringList problems = KPictureDeckCheck::problems(ToolsDir, output);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    QByteArray inspected;
    QVERIFY(runs(ToolsDir + QStringLiteral("/pptx-inspect"), {output}, &inspected));
    const QJsonObject deck = QJsonDocument::fromJson(inspected).object();
    const QJsonArray slides = deck.value("slides").toArray();
    QCOMPARE(slides.size(), 1);
    const QJsonObject slide = slides.first().toObject();
    QVERIFY(slide.value("backgroundPictureFill").toBool());
    const QJsonObject picture = slide.value("picture").toObject();
    QVERIFY(picture.value("stretch").toBool());
    QCOMPARE(QSize(picture.value("widthPx").toInt(), picture.value("heightPx").toInt()), size);
    QVERIFY(double(size.width()) * size.height() <= PixelBudget);

    const QFileInfo exportFile(output);
    const QString pages = exportFile.dir().filePath(exportFile.completeBaseName());
    QVERIFY(runs(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(ShownDpi),
                                              pages + QStringLiteral(".pdf"), pages}));
    const QStringList drawn = exportFile.dir().entryList({exportFile.completeBaseName() + QStringLiteral("-*.png")});
    QCOMPARE(drawn.size(), 1);
    const QImage page(exportFile.dir().filePath(drawn.first()));
    const QJsonObject slideSize = deck.value("slideSize").toObject();
    const QSize pageSize(qCeil(slideSize.value("widthPt").toDouble() / 72 * ShownDpi),
                         qCeil(slideSize.value("heightPt").toDouble() / 72 * ShownDpi));
    QVERIFY2(qAbs(page.width() - pageSize.width()) <= 1 && qAbs(page.height() - pageSize.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    KPictureDeck read;
    QString error;
    QVERIFY2(KPictureDeck::read(output, &read, &error), qPrintable(error));
    const QImage shrunk = read.pictures.first().scaled(page.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double psnr = KCompactPicture::psnr(page, shrunk);
    QVERIFY2(psnr >= MinimumShownPsnr, qPrintable(QStringLiteral("%1 dB").arg(psnr)));
}

QTEST_GUILESS_MAIN(TestExportResolution)
#include "tst_exportresolution.moc"
