// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdeckjudge.h"

#include "kpicturedeckcheck.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSize>

namespace {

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

// The picture of a part as a PNG file, which is what the image judge reads.
bool extract(const QString &package, const QString &part, const QString &target)
{
    const KRun unzipped = run(QStringLiteral("unzip"), {QStringLiteral("-p"), package, part});
    return unzipped.nExitCode == 0 && QImage::fromData(unzipped.output).save(target, "PNG");
}

} // namespace

KDeckJudge::KDeckJudge(const QString &toolsDir)
    : m_strToolsDir(toolsDir)
{
}

KDeckJudge::Verdict KDeckJudge::judge(const QString &sourcePath, const QString &output, const QString &workDir) const
{
    Verdict verdict;
    const QDir work(workDir);
    const auto tool = [this](const char *name) { return m_strToolsDir + QLatin1Char('/') + QLatin1String(name); };
    const auto inspect = [&](const QString &deck) {
        const KRun inspected = run(tool("pptx-inspect"), {deck});
        return inspected.nExitCode == 0 ? QJsonDocument::fromJson(inspected.output).object() : QJsonObject();
    };
    const auto render = [&](const QString &deck, const QString &folder, int dpi) {
        const KRun rendered = run(tool("pptx-render"), {QStringLiteral("-r"), QString::number(dpi), deck, folder});
        return rendered.nExitCode == 0 ? QString::fromUtf8(rendered.output).split('\n', Qt::SkipEmptyParts)
                                       : QStringList();
    };
    const auto psnrAtLeast = [&](const QString &a, const QString &b, double minimum, const QSize &size) {
        QStringList arguments = {QStringLiteral("--min-psnr"), QString::number(minimum)};
        if (size.isValid())
            arguments << QStringLiteral("--size") << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const KRun diff = run(tool("image-diff"), arguments << a << b);
        return diff.nExitCode == 0 ? QString() : QString::fromUtf8(diff.output + diff.errors).trimmed();
    };

    const QStringList problems = KPictureDeckCheck::problems(m_strToolsDir, output);
    if (!problems.isEmpty()) {
        verdict.strProblem = problems.join(QLatin1Char('\n'));
        return verdict;
    }
    const QJsonObject source = inspect(sourcePath);
    const QJsonObject result = inspect(output);
    if (result.isEmpty()) {
        verdict.strProblem = QStringLiteral("POI cannot read the export");
        return verdict;
    }
    const QJsonArray resultSlides = result.value(QStringLiteral("slides")).toArray();
    // POI reads Transitional packages only; for the others the reader's own count stands.
    const int slides = source.isEmpty() ? resultSlides.size() : source.value(QStringLiteral("slideCount")).toInt();
    verdict.nSlides = slides;
    if (result.value(QStringLiteral("slideCount")).toInt() != slides) {
        verdict.strProblem = QStringLiteral("%1 slides in the export, %2 in the source")
                                 .arg(result.value(QStringLiteral("slideCount")).toInt()).arg(slides);
        return verdict;
    }
    if (!source.isEmpty() && result.value(QStringLiteral("slideSize")) != source.value(QStringLiteral("slideSize"))) {
        verdict.strProblem = QStringLiteral("the export's slide size differs from the source's");
        return verdict;
    }
    // What the author hid stays out of the show.
    const QJsonArray sourceSlides = source.value(QStringLiteral("slides")).toArray();
    for (int i = 0; i < sourceSlides.size() && i < resultSlides.size(); ++i) {
        if (resultSlides[i].toObject().value(QStringLiteral("hidden")) != sourceSlides[i].toObject().value(QStringLiteral("hidden"))) {
            verdict.strProblem = QStringLiteral("slide %1 is hidden in only one of the source and the export").arg(i + 1);
            return verdict;
        }
    }
    if (slides == 0)
        return verdict; // LibreOffice shows an empty deck as one blank page of its own size
    // Every slide's picture is drawn at one resolution; both decks are rendered at it
    // below, so that neither rendering is rescaled before the comparison.
    const QJsonObject firstPicture = resultSlides.first().toObject().value(QStringLiteral("picture")).toObject();
    const QSize pictureSize(firstPicture.value(QStringLiteral("widthPx")).toInt(),
                            firstPicture.value(QStringLiteral("heightPx")).toInt());
    for (const QJsonValue &value : resultSlides) {
        const QJsonObject slide = value.toObject();
        const QJsonObject picture = slide.value(QStringLiteral("picture")).toObject();
        const int index = slide.value(QStringLiteral("index")).toInt();
        if (!slide.value(QStringLiteral("backgroundPictureFill")).toBool()) {
            verdict.strProblem = QStringLiteral("slide %1 has no picture background").arg(index);
            return verdict;
        }
        if (QSize(picture.value(QStringLiteral("widthPx")).toInt(), picture.value(QStringLiteral("heightPx")).toInt())
            != pictureSize) {
            verdict.strProblem = QStringLiteral("the picture of slide %1 has another size than the first").arg(index);
            return verdict;
        }
    }
    const double widthPt = result.value(QStringLiteral("slideSize")).toObject().value(QStringLiteral("widthPt")).toDouble();
    const int dpi = qRound(pictureSize.width() * 72.0 / widthPt);

    const QStringList sourcePages = render(sourcePath, work.filePath(QStringLiteral("source")), dpi);
    const QStringList resultPages = render(output, work.filePath(QStringLiteral("result")), dpi);
    if (sourcePages.size() != slides || resultPages.size() != slides
        || QImage(resultPages.first()).size() != QImage(sourcePages.first()).size()) {
        verdict.strProblem = QStringLiteral("LibreOffice draws %1 pages of the source and %2 of the export, for %3 slides")
                                 .arg(sourcePages.size()).arg(resultPages.size()).arg(slides);
        return verdict;
    }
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
        if (!extract(output, part, picture)) {
            verdict.strProblem = QStringLiteral("cannot extract %1 from the export").arg(part);
            return verdict;
        }
        QString difference = psnrAtLeast(sourcePages[i], picture, MinimumPsnr, QSize());
        if (!difference.isEmpty()) {
            verdict.strProblem = QStringLiteral("picture of slide %1: %2").arg(i + 1).arg(difference);
            return verdict;
        }
        // And LibreOffice shows that picture as the slide. Drawing a picture over a page
        // whose size is not a whole number of pixels resamples it by a fraction of a
        // pixel, which costs text-heavy slides 10 dB or more at full size; at a quarter
        // of the size only what the eye sees is left (a wrong or blank slide: 14-15 dB).
        const QSize quarter = QImage(sourcePages[i]).size() / 4;
        difference = psnrAtLeast(sourcePages[i], resultPages[i], MinimumShownPsnr, quarter);
        if (!difference.isEmpty()) {
            verdict.strProblem = QStringLiteral("slide %1 as shown: %2").arg(i + 1).arg(difference);
            return verdict;
        }
    }
    return verdict;
}
