// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exports real decks with vantile-export and lets independent readers judge the result:
// the package checker, Apache POI and LibreOffice, slide by slide against the source.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString ToolsDir = QStringLiteral(VANTILE_TOOLS_DIR);
const QString CorpusDir = QStringLiteral(VANTILE_CORPUS_DIR);
constexpr double MinimumPsnr = 30.0;
constexpr double MinimumShownPsnr = 22.0;
// Comparing one pair of pictures costs the judge seconds; long decks are judged on an
// even spread of their slides, their hidden slides and both ends.
constexpr int MaxComparedSlides = 5;

struct KRun
{
    int nExitCode = -1;
    QByteArray output;
    QByteArray errors;
};

KRun run(const QString &program, const QStringList &arguments, int timeoutSeconds = 600)
{
    QProcess process;
    process.start(program, arguments);
    KRun result;
    if (!process.waitForFinished(timeoutSeconds * 1000)) {
        process.kill();
        process.waitForFinished();
        result.errors = "timed out";
        return result;
    }
    result.nExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

QJsonObject inspect(const QString &deck)
{
    const KRun inspected = run(ToolsDir + QStringLiteral("/pptx-inspect"), {deck});
    return inspected.nExitCode == 0 ? QJsonDocument::fromJson(inspected.output).object() : QJsonObject();
}

QStringList render(const QString &deck, const QString &folder, int dpi)
{
    const KRun rendered = run(ToolsDir + QStringLiteral("/pptx-render"),
                              {QStringLiteral("-r"), QString::number(dpi), deck, folder});
    return rendered.nExitCode == 0 ? QString::fromUtf8(rendered.output).split('\n', Qt::SkipEmptyParts)
                                   : QStringList();
}

bool extract(const QString &package, const QString &part, const QString &target)
{
    const KRun unzipped = run(QStringLiteral("unzip"), {QStringLiteral("-p"), package, part});
    QFile file(target);
    return unzipped.nExitCode == 0 && file.open(QIODevice::WriteOnly)
           && file.write(unzipped.output) == unzipped.output.size();
}

bool psnrAtLeast(const QString &a, const QString &b, double minimum, const QSize &size, QString *report)
{
    QStringList arguments = {QStringLiteral("--min-psnr"), QString::number(minimum)};
    if (size.isValid())
        arguments << QStringLiteral("--size") << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const KRun diff = run(ToolsDir + QStringLiteral("/image-diff"), arguments << a << b);
    *report = QString::fromUtf8(diff.output + diff.errors).trimmed();
    return diff.nExitCode == 0;
}

} // namespace

class TestCorpusJudges : public QObject
{
    Q_OBJECT

private slots:
    void judgesAgree_data();
    void judgesAgree();
};

void TestCorpusJudges::judgesAgree_data()
{
    QTest::addColumn<QString>("deck");
    QTest::newRow("vantile-sample.pptx") << QStringLiteral(VANTILE_SAMPLE_DECK);
    const QFileInfoList decks = QDir(CorpusDir).entryInfoList({QStringLiteral("*.pptx")}, QDir::Files,
                                                               QDir::Name);
    for (const QFileInfo &deck : decks)
        QTest::newRow(qPrintable(deck.fileName())) << deck.absoluteFilePath();
}

void TestCorpusJudges::judgesAgree()
{
    QFETCH(QString, deck);
    QString error;
    QTemporaryDir work;
    QVERIFY(work.isValid());

    const KRun exported = run(QStringLiteral(VANTILE_EXPORT_PROGRAM), {deck, QStringLiteral("--dir"), work.path()});
    QVERIFY2(exported.nExitCode == 0, exported.errors.constData());
    const QStringList report = QString::fromUtf8(exported.output).trimmed().split('\t');
    const QString output = report.value(0);
    QVERIFY2(QFileInfo(output).isFile(), exported.output.constData());
    QVERIFY(QFileInfo(output).fileName().startsWith(QFileInfo(deck).completeBaseName() + '_'));
    QVERIFY(QDir(work.path()).entryList({QStringLiteral("temp*")}).isEmpty());

    const KRun checked = run(ToolsDir + QStringLiteral("/pptx-check"), {QStringLiteral("--picture-deck"), output});
    QVERIFY2(checked.nExitCode == 0, (checked.output + checked.errors).constData());

    const QJsonObject source = inspect(deck);
    const QJsonObject result = inspect(output);
    QVERIFY2(!result.isEmpty(), "POI cannot read the export");
    const QJsonArray resultSlides = result.value(QStringLiteral("slides")).toArray();
    // POI reads Transitional packages only; for the others the reader's own count stands.
    const int slides = source.isEmpty() ? resultSlides.size() : source.value(QStringLiteral("slideCount")).toInt();
    QCOMPARE(result.value(QStringLiteral("slideCount")).toInt(), slides);
    QCOMPARE(report.value(1), QStringLiteral("%1 slide%2").arg(slides).arg(slides == 1 ? "" : "s"));
    if (!source.isEmpty())
        QCOMPARE(result.value(QStringLiteral("slideSize")), source.value(QStringLiteral("slideSize")));
    if (slides == 0)
        return; // LibreOffice shows an empty deck as one blank page of its own size
    // Every slide's picture is drawn at one resolution; both decks are rendered at it
    // below, so that neither rendering is rescaled before the comparison.
    const QJsonObject firstPicture = resultSlides.first().toObject().value(QStringLiteral("picture")).toObject();
    const QSize pictureSize(firstPicture.value(QStringLiteral("widthPx")).toInt(),
                            firstPicture.value(QStringLiteral("heightPx")).toInt());
    for (const QJsonValue &value : resultSlides) {
        const QJsonObject slide = value.toObject();
        const QJsonObject picture = slide.value(QStringLiteral("picture")).toObject();
        QVERIFY2(slide.value(QStringLiteral("backgroundPictureFill")).toBool(),
                 qPrintable(QStringLiteral("slide %1 has no picture background").arg(slide.value("index").toInt())));
        QCOMPARE(QSize(picture.value(QStringLiteral("widthPx")).toInt(), picture.value(QStringLiteral("heightPx")).toInt()),
                 pictureSize);
    }
    const double widthPt = result.value(QStringLiteral("slideSize")).toObject().value(QStringLiteral("widthPt")).toDouble();
    const int dpi = qRound(pictureSize.width() * 72.0 / widthPt);

    const QStringList sourcePages = render(deck, work.filePath(QStringLiteral("source")), dpi);
    const QStringList resultPages = render(output, work.filePath(QStringLiteral("result")), dpi);
    QCOMPARE(sourcePages.size(), slides);
    QCOMPARE(resultPages.size(), slides);
    QCOMPARE(QImage(resultPages.first()).size(), QImage(sourcePages.first()).size());
    QSet<int> judged;
    for (int k = 0; k < MaxComparedSlides; ++k)
        judged.insert(qMin(slides - 1, k * (slides - 1) / qMax(1, MaxComparedSlides - 1)));
    for (const QJsonValue &slide : source.value(QStringLiteral("slides")).toArray()) {
        if (slide.toObject().value(QStringLiteral("hidden")).toBool())
            judged.insert(slide.toObject().value(QStringLiteral("index")).toInt() - 1);
    }
    for (int i = 0; i < slides; ++i) {
        if (!judged.contains(i))
            continue;
        // The picture in the package is the slide as LibreOffice draws it.
        const QString part = resultSlides[i].toObject().value(QStringLiteral("picture")).toObject()
                                 .value(QStringLiteral("part")).toString().mid(1);
        const QString picture = work.filePath(QStringLiteral("picture-%1.png").arg(i + 1));
        QVERIFY(extract(output, part, picture));
        QVERIFY2(psnrAtLeast(sourcePages[i], picture, MinimumPsnr, QSize(), &error),
                 qPrintable(QStringLiteral("picture of slide %1: %2").arg(i + 1).arg(error)));
        // And LibreOffice shows that picture as the slide. Drawing a picture over a page
        // whose size is not a whole number of pixels resamples it by a fraction of a
        // pixel, which costs text-heavy slides 10 dB or more at full size; at a quarter
        // of the size only what the eye sees is left (a wrong or blank slide: 14-15 dB).
        const QSize quarter = QImage(sourcePages[i]).size() / 4;
        QVERIFY2(psnrAtLeast(sourcePages[i], resultPages[i], MinimumShownPsnr, quarter, &error),
                 qPrintable(QStringLiteral("slide %1 as shown: %2").arg(i + 1).arg(error)));
    }
}

QTEST_GUILESS_MAIN(TestCorpusJudges)
#include "tst_corpusjudges.moc"
