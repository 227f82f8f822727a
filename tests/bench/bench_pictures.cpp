// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the host's preset density and its choice of JPEG or PNG cost and save, on real decks:
//   QT_QPA_PLATFORM=offscreen bench_pictures [--runs N] [--exporter PROGRAM] DECK.pptx ...
// Run it under `taskset -c 0,1` for two cores; every program it starts inherits the cores.
// For each deck, one line:
// - the export as it comes and with --lossless, and their pictures in three packages of
//   the same writer (without notes, so that only the pictures differ): as the export chose
//   them, every picture PNG, every picture JPEG of quality 90 (Qt's writer, as any tool
//   would make it); the chosen package against the other two;
// - how many pictures went in as JPEG and the least PSNR of a stored picture against its
//   lossless one;
// - how many pictures the choice left untried (KCompactPicture::isWorthTrying), and the
//   smallest of those pictures' JPEGs against the most a JPEG may weigh (above 1: no
//   picture left untried could have been stored as JPEG);
// - the medians of N runs (default 3) of the export at --dpi 144 and at --dpi 96, and their ratio.
#include "kprocesscost.h"

#include "kjpegencoder_p.h"

#include <kcompactpicture.h>
#include <kpptxreader.h>
#include <kpptxwriter.h>
#include <kzipreader.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <limits>

namespace {

QTextStream out(stdout);

struct KDeckFigures
{
    int nSlides = 0;
    int nJpeg = 0;
    int nUntried = 0;
    double dLeastUntriedShare = std::numeric_limits<double>::infinity();
    double dMinPsnr = std::numeric_limits<double>::infinity();
    qint64 nExportBytes = 0;
    qint64 nLosslessExportBytes = 0;
    qint64 nChosenBytes = 0; // the three packages of the same writer
    qint64 nPngBytes = 0;
    qint64 nJpegBytes = 0;
    double dSeconds144 = -1;
    double dSeconds96 = -1;
};

// The export's path, from the first field of the exporter's line; empty when it failed.
QString exportOnce(const QString &exporter, const QString &deck, const QString &folder, const QStringList &options)
{
    QDir().mkpath(folder);
    QProcess process;
    process.start(exporter, QStringList{deck, QStringLiteral("--dir"), folder} + options);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        out << "  export failed: " << process.readAllStandardError() << '\n';
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\t'), 0, 0);
}

// The picture parts of an export in slide order: the writer names them image<slide>.<kind>.
QStringList pictureParts(const KZipReader &package)
{
    static const QRegularExpression picture(QStringLiteral("^ppt/media/image(\\d+)\\.\\w+$"));
    QStringList parts = package.names().filter(picture);
    std::sort(parts.begin(), parts.end(), [](const QString &a, const QString &b) {
        return picture.match(a).captured(1).toInt() < picture.match(b).captured(1).toInt();
    });
    return parts;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

qint64 packageSize(const QString &path, qint64 widthEmu, qint64 heightEmu, const QVector<KPptxPictureSlide> &slides)
{
    QString error;
    if (!KPptxWriter::write(path, widthEmu, heightEmu, slides, &error)) {
        out << "  " << error << '\n';
        return -1;
    }
    return QFileInfo(path).size();
}

bool measureDeck(const QString &exporter, const QString &deckPath, int runs, KDeckFigures *figures)
{
    KPptxDeck deck;
    QString error;
    if (!KPptxReader::read(deckPath, &deck, &error)) {
        out << "  " << error << '\n';
        return false;
    }
    QTemporaryDir work;
    const QString chosen = exportOnce(exporter, deckPath, work.filePath(QStringLiteral("chosen")), {});
    const QString lossless = exportOnce(exporter, deckPath, work.filePath(QStringLiteral("lossless")),
                                        {QStringLiteral("--lossless")});
    if (chosen.isEmpty() || lossless.isEmpty())
        return false;
    figures->nExportBytes = QFileInfo(chosen).size();
    figures->nLosslessExportBytes = QFileInfo(lossless).size();

    const KZipReader chosenPackage(chosen);
    const KZipReader losslessPackage(lossless);
    const QStringList chosenParts = pictureParts(chosenPackage);
    const QStringList losslessParts = pictureParts(losslessPackage);
    if (chosenParts.size() != losslessParts.size()) {
        out << "  the exports hold " << chosenParts.size() << " and " << losslessParts.size() << " pictures\n";
        return false;
    }
    figures->nSlides = chosenParts.size();
    QVector<KPptxPictureSlide> asChosen, asPng, asJpeg;
    for (int i = 0; i < chosenParts.size(); ++i) {
        const QByteArray chosenBytes = chosenPackage.part(chosenParts[i]);
        const QByteArray pngBytes = losslessPackage.part(losslessParts[i]);
        const QImage picture = QImage::fromData(pngBytes, "PNG");
        const QString stem = work.filePath(QStringLiteral("slide%1").arg(i + 1));
        const QString jpegFile = stem + QStringLiteral("-q90.jpg");
        if (picture.isNull() || !writeFile(stem + QStringLiteral("-chosen"), chosenBytes)
            || !writeFile(stem + QStringLiteral("-png"), pngBytes) || !picture.save(jpegFile, "JPEG", 90)) {
            out << "  cannot keep the pictures of slide " << i + 1 << '\n';
            return false;
        }
        if (chosenParts[i].endsWith(QLatin1String(".jpeg")))
            ++figures->nJpeg;
        if (!KCompactPicture::isWorthTrying(stem + QStringLiteral("-png"))) {
            ++figures->nUntried;
            const QByteArray jpeg = KJpegEncoder::encode(picture, KCompactPicture::JpegQuality, KJpegEncoder::Chroma::Halved);
            figures->dLeastUntriedShare = std::min(figures->dLeastUntriedShare,
                                                   jpeg.size() / (pngBytes.size() * KCompactPicture::MaxJpegShare));
        }
        figures->dMinPsnr = std::min(figures->dMinPsnr, KCompactPicture::psnr(QImage::fromData(chosenBytes), picture));
        asChosen.append(stem + QStringLiteral("-chosen"));
        asPng.append(stem + QStringLiteral("-png"));
        asJpeg.append(jpegFile);
    }
    figures->nChosenBytes = packageSize(work.filePath(QStringLiteral("chosen.pptx")), deck.slideWidthEmu,
                                        deck.slideHeightEmu, asChosen);
    figures->nPngBytes = packageSize(work.filePath(QStringLiteral("png.pptx")), deck.slideWidthEmu, deck.slideHeightEmu, asPng);
    figures->nJpegBytes = packageSize(work.filePath(QStringLiteral("jpeg.pptx")), deck.slideWidthEmu,
                                      deck.slideHeightEmu, asJpeg);

    const auto timed = [&](const char *dpi) {
        const QString folder = work.filePath(QStringLiteral("timed-") + QLatin1String(dpi));
        QDir().mkpath(folder);
        return measureMedian({{exporter, deckPath, QStringLiteral("--dir"), folder, QStringLiteral("--dpi"),
                               QLatin1String(dpi)}},
                             runs)
            .dSeconds;
    };
    figures->dSeconds144 = timed("144");
    figures->dSeconds96 = timed("96");
    return figures->nChosenBytes > 0 && figures->nPngBytes > 0 && figures->nJpegBytes > 0;
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / 1e6, 'f', 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    int runs = 3;
    QString exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
    while (arguments.size() >= 2 && arguments.first().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--runs"))
            runs = qMax(1, arguments.takeFirst().toInt());
        else if (option == QLatin1String("--exporter"))
            exporter = arguments.takeFirst();
    }
    out << allowedCores() << " cores, medians of " << runs << " runs; sizes in MB\n"
        << "deck\tslides\tJPEG\tuntried\tleast untried JPEG/limit\texport\tlossless export\tchosen\tall PNG\tall JPEG q90\tchosen/JPEG\tchosen/PNG"
           "\tleast dB\t144 dpi s\t96 dpi s\t144/96\n";
    out.flush();
    for (const QString &deck : qAsConst(arguments)) {
        KDeckFigures figures;
        const QString name = QFileInfo(deck).fileName();
        if (!measureDeck(exporter, deck, runs, &figures)) {
            out << name << "\tfailed\n";
            continue;
        }
        out << name << '\t' << figures.nSlides << '\t' << figures.nJpeg << '\t' << figures.nUntried << '\t'
            << QString::number(figures.dLeastUntriedShare, 'f', 2) << '\t' << megabytes(figures.nExportBytes) << '\t'
            << megabytes(figures.nLosslessExportBytes) << '\t' << megabytes(figures.nChosenBytes) << '\t'
            << megabytes(figures.nPngBytes) << '\t' << megabytes(figures.nJpegBytes) << '\t'
            << QString::number(double(figures.nChosenBytes) / figures.nJpegBytes, 'f', 2) << '\t'
            << QString::number(double(figures.nChosenBytes) / figures.nPngBytes, 'f', 2) << '\t'
            << QString::number(figures.dMinPsnr, 'f', 1) << '\t' << QString::number(figures.dSeconds144, 'f', 2) << '\t'
            << QString::number(figures.dSeconds96, 'f', 2) << '\t'
            << QString::number(figures.dSeconds144 / figures.dSeconds96, 'f', 2) << '\n';
        out.flush();
    }
    return 0;
}
