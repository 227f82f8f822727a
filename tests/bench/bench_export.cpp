// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Real decks through the whole export, next to LibreOffice plus pdftoppm on the same deck.
//   QT_QPA_PLATFORM=offscreen bench_export [--runs N] [--keep DIR] [--exporter PROGRAM] [--export-only]
//                                          DECK.pptx ...
// Run it under `taskset -c 0,1` for two cores; every program it starts inherits the cores.
// For each deck:
// - the pieces, one after the other in this process: conversion (the median of N runs),
//   drawing, PNG writing by Qt's writer and by the host's (with the files' sizes),
//   spooling and saving;
// - the plain sum: LibreOffice's start, its conversion, and drawing plus writing (the
//   host's writer) spread over the cores, one after the other;
// - medians of N runs (default 3): vantile-export with its own peak memory and the peak of
//   the LibreOffice it starts, `soffice --convert-to pdf` + `pdftoppm -png` at the same
//   resolution, and the same PDF drawn by one pdftoppm per core over page ranges at once.
// With --keep, each export is kept as DIR/<deck>.pptx, so that the pictures of two builds can
// be compared (compare-exports.sh); --exporter times another build's vantile-export.
// --export-only measures vantile-export alone, as for its memory against the slide count.
#include "kprocesscost.h"

#include "kconverterservice_p.h"

#include <hostaccessors.h>
#include <kencodedpictures.h>

#include <khostsettings.h>
#include <kpdfsliderenderer.h>
#include <kpictureresolution.h>
#include <kpptxreader.h>
#include <kpptxwriter.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageIOPlugin>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

QTextStream out(stdout);

QString format(double seconds, int slides)
{
    return QStringLiteral("%1 s (%2 ms/slide)")
        .arg(seconds, 0, 'f', 2)
        .arg(slides > 0 ? seconds * 1000 / slides : 0.0, 0, 'f', 1);
}

QString mebibytes(double value)
{
    return QStringLiteral("%1 MiB").arg(value, 0, 'f', 1);
}

class KBench
{
public:
    KBench(int runs, const QString &keepDir, const QString &exporter, bool exportOnly)
        : m_nRuns(runs)
        , m_strKeepDir(keepDir)
        , m_strExporter(exporter)
        , m_bExportOnly(exportOnly)
        , m_nCores(allowedCores())
    {
        m_pluginLoader.setFileName(QStringLiteral(VANTILE_PNG_WRITER_PLUGIN));
    }

    bool hasHostWriter()
    {
        if (!m_pluginLoader.load())
            out << "cannot load the host's PNG writer: " << m_pluginLoader.errorString() << '\n';
        return qobject_cast<QImageIOPlugin *>(m_pluginLoader.instance()) != nullptr;
    }

    void run(const QString &deckPath);

private:
    // Writes through the host's writer by hand: this process leaves Qt's own in place.
    bool writeByHost(const QImage &image, const QString &path)
    {
        QFile file(path);
        auto *plugin = qobject_cast<QImageIOPlugin *>(m_pluginLoader.instance());
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const std::unique_ptr<QImageIOHandler> handler(plugin->create(&file, "png"));
        // As the host hands a slide's picture out, which is all its writer writes.
        KEncodedPictures::handOut(image);
        return handler->write(image);
    }

    const int m_nRuns;
    const QString m_strKeepDir;
    const QString m_strExporter;
    const bool m_bExportOnly;
    const int m_nCores;
    QPluginLoader m_pluginLoader;
};

void KBench::run(const QString &deckPath)
{
    KPptxDeck deck;
    QString error;
    if (!KPptxReader::read(deckPath, &deck, &error)) {
        out << error << '\n';
        return;
    }
    const int slides = deck.slides.size();
    // The pieces at the resolution the host draws for the plug-in, as the export does.
    KPictureResolution resolution;
    if (!KPictureResolution::forSlide(deck.slideWidthEmu, deck.slideHeightEmu, float(96.0 / getPhysicalDpiX()),
                                      &resolution, &error)) {
        out << error << '\n';
        return;
    }
    const double dpi = resolution.dotsPerInch;
    const QSize size = resolution.pixelSize;
    QTemporaryDir work;
    out << QFileInfo(deckPath).fileName() << ": " << slides << " slides at " << size.width() << " x "
        << size.height() << ", " << m_nCores << " cores\n";
    if (slides == 0)
        return;
    const QString exports = work.filePath(QStringLiteral("exports"));
    QDir().mkpath(exports);
    const auto exportCost = [&] {
        return measureMedian({{m_strExporter, deckPath, QStringLiteral("--dir"), exports}}, m_nRuns);
    };
    if (m_bExportOnly) {
        const KProcessCost exported = exportCost();
        out << "  vantile-export " << format(exported.dSeconds, slides) << ", peak " << mebibytes(exported.dPeakMiB)
            << ", LibreOffice's peak " << mebibytes(exported.dDescendantMiB) << '\n';
        out.flush();
        return;
    }

    // The pieces, one after the other, without the overlap the host adds.
    QElapsedTimer timer;
    double conversion = 0, warmConversion = 0, rendering = 0, qtEncoding = 0, hostEncoding = 0, spooling = 0;
    qint64 qtBytes = 0, hostBytes = 0;
    QVector<KPptxPictureSlide> spooled;
    {
        // The first render is the conversion plus one ordinary page. The conversion, the
        // largest piece of a small deck, is the median of as many runs as the export's.
        QImage first;
        double onePage = 0;
        const auto convert = [&](KPdfSlideRenderer &renderer) {
            timer.start();
            first = renderer.renderSlide(1, size, dpi);
            const double firstSlide = timer.elapsed() / 1000.0;
            timer.restart();
            renderer.renderSlide(1, size, dpi);
            onePage = timer.elapsed() / 1000.0;
            return firstSlide - onePage;
        };
        // Each conversion starts LibreOffice, as an export of this deck alone does.
        QVector<double> conversions;
        for (int run = 1; run < m_nRuns; ++run) {
            KConverterService::instance().stop();
            KPdfSlideRenderer again(deckPath, slides);
            conversions.append(convert(again));
        }
        KConverterService::instance().stop();
        KPdfSlideRenderer renderer(deckPath, slides);
        conversions.append(convert(renderer));
        std::sort(conversions.begin(), conversions.end());
        conversion = conversions[conversions.size() / 2];
        // As many again by the LibreOffice that is running now: what is left of a
        // conversion without its start.
        {
            const QImage kept = first;
            const double keptPage = onePage;
            QVector<double> warmConversions;
            for (int run = 0; run < m_nRuns; ++run) {
                KPdfSlideRenderer warm(deckPath, slides);
                warmConversions.append(convert(warm));
            }
            std::sort(warmConversions.begin(), warmConversions.end());
            warmConversion = warmConversions[warmConversions.size() / 2];
            first = kept;
            onePage = keptPage;
        }
        for (int number = 1; number <= slides; ++number) {
            timer.restart();
            const QImage page = number == 1 ? first : renderer.renderSlide(number, size, dpi);
            rendering += number == 1 ? onePage : timer.elapsed() / 1000.0;
            const QString byQt = work.filePath(QStringLiteral("qt%1.png").arg(number));
            timer.restart();
            page.save(byQt);
            qtEncoding += timer.elapsed() / 1000.0;
            qtBytes += QFileInfo(byQt).size();
            QFile::remove(byQt);
            const QString picture = work.filePath(QStringLiteral("temp%1.PNG").arg(number));
            timer.restart();
            writeByHost(page, picture);
            hostEncoding += timer.elapsed() / 1000.0;
            hostBytes += QFileInfo(picture).size();
            timer.restart();
            const QString kept = work.filePath(QStringLiteral("spool%1.png").arg(number));
            QFile::copy(picture, kept);
            QFile::remove(picture);
            spooling += timer.elapsed() / 1000.0;
            spooled.append(kept);
        }
    }
    timer.restart();
    KPptxWriter::write(work.filePath(QStringLiteral("out.pptx")), deck.slideWidthEmu,
                       deck.slideHeightEmu, spooled, &error);
    const double saving = timer.elapsed() / 1000.0;
    // The plain sum: LibreOffice's start, its conversion, then drawing and writing spread
    // over the cores, one after the other.
    const double drawingOverCores = (rendering + hostEncoding) / m_nCores;
    const double start = qMax(0.0, conversion - warmConversion);
    const double plainSum = conversion + drawingOverCores;
    out << "  conversion     " << format(conversion, slides) << "\n  drawing        " << format(rendering, slides)
        << "\n  writing, Qt    " << format(qtEncoding, slides) << ", " << mebibytes(qtBytes / 1048576.0)
        << "\n  writing, host  " << format(hostEncoding, slides) << ", " << mebibytes(hostBytes / 1048576.0)
        << "\n  spooling       " << format(spooling, slides) << "\n  saving         " << format(saving, slides)
        << "\n  plain sum      " << format(plainSum, slides) << " (LibreOffice's start "
        << QString::number(start, 'f', 2) << " + its conversion " << QString::number(conversion - start, 'f', 2)
        << " + drawing and writing over " << m_nCores << " cores " << QString::number(drawingOverCores, 'f', 2) << ")\n";
    out.flush();

    const KProcessCost exported = exportCost();
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    const KProcessCost converted = measureMedian(
        {{KHostSettings::value(KHostSettings::SofficeProgram, QStringLiteral("soffice")).toString(),
          QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
          QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
          QStringLiteral("pdf:impress_pdf_Export:{\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"}}"),
          QStringLiteral("--outdir"), work.path(), deckPath}},
        m_nRuns);
    const QString pdf = work.filePath(QFileInfo(deckPath).completeBaseName() + QStringLiteral(".pdf"));
    const QStringList pdftoppm = {QStringLiteral("pdftoppm"), QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi)};
    const KProcessCost paged = measureMedian({pdftoppm + QStringList{pdf, work.filePath(QStringLiteral("page"))}}, m_nRuns);
    QVector<QStringList> ranges;
    const int parts = qMin(m_nCores, slides);
    for (int part = 0; part < parts; ++part) {
        const int firstPage = 1 + slides * part / parts;
        const int lastPage = slides * (part + 1) / parts;
        ranges.append(pdftoppm + QStringList{QStringLiteral("-f"), QString::number(firstPage), QStringLiteral("-l"),
                                             QString::number(lastPage), pdf, work.filePath(QStringLiteral("range"))});
    }
    const KProcessCost rangesPaged = measureMedian(ranges, m_nRuns);
    const double baseline = converted.dSeconds + paged.dSeconds;
    const double peer = converted.dSeconds + rangesPaged.dSeconds;
    out << "  vantile-export " << format(exported.dSeconds, slides) << ", peak " << mebibytes(exported.dPeakMiB)
        << ", LibreOffice's peak " << mebibytes(exported.dDescendantMiB) << "\n  soffice + pdftoppm "
        << format(baseline, slides) << " (" << converted.dSeconds << " + " << paged.dSeconds << ")"
        << "\n  soffice + " << parts << " pdftoppm over page ranges " << format(peer, slides)
        << "\n  export / (soffice + pdftoppm) " << QString::number(exported.dSeconds / baseline, 'f', 2)
        << "\n  export / plain sum " << QString::number(exported.dSeconds / plainSum, 'f', 2)
        << "\n  export / ranged peer " << QString::number(exported.dSeconds / peer, 'f', 2) << '\n';
    out.flush();

    if (!m_strKeepDir.isEmpty()) {
        const QStringList made = QDir(exports).entryList({QStringLiteral("*.pptx")}, QDir::Files, QDir::Time);
        const QString kept = QDir(m_strKeepDir).filePath(QFileInfo(deckPath).completeBaseName() + QStringLiteral(".pptx"));
        QFile::remove(kept);
        if (made.isEmpty() || !QFile::copy(QDir(exports).filePath(made.first()), kept))
            out << "  cannot keep the export as " << kept << '\n';
    }
}

} // namespace

int main(int argc, char **argv)
{
    // A plain application object: QImage::save stays with Qt's own writer here.
    QApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    int runs = 3;
    QString keepDir;
    QString exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
    bool exportOnly = false;
    while (arguments.size() >= 2 && arguments.first().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--export-only"))
            exportOnly = true;
        else if (option == QLatin1String("--runs"))
            runs = qMax(1, arguments.takeFirst().toInt());
        else if (option == QLatin1String("--keep"))
            keepDir = arguments.takeFirst();
        else if (option == QLatin1String("--exporter"))
            exporter = arguments.takeFirst();
    }
    KBench bench(runs, keepDir, exporter, exportOnly);
    if (!bench.hasHostWriter())
        return 1;
    for (const QString &deck : arguments)
        bench.run(deck);
    return 0;
}
