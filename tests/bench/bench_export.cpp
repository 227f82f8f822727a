// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Real decks through the whole export, next to LibreOffice plus pdftoppm on the same deck.
//   QT_QPA_PLATFORM=offscreen bench_export DECK.pptx [DECK.pptx ...]
// For each deck: seconds per slide for conversion, page rendering, PNG encoding,
// spooling and saving (measured piece by piece in this process), the whole export by
// vantile-export against `soffice --convert-to pdf` + `pdftoppm -png` at the same
// resolution, and the peak memory of the vantile-export process.
#include "kprocesscost.h"

#include <hostaccessors.h>

#include <khostsettings.h>
#include <kpdfsliderenderer.h>
#include <kpptxreader.h>
#include <kpptxwriter.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

namespace {

QTextStream out(stdout);

QString format(double seconds, int slides)
{
    return QStringLiteral("%1 s (%2 ms/slide)")
        .arg(seconds, 0, 'f', 2)
        .arg(slides > 0 ? seconds * 1000 / slides : 0.0, 0, 'f', 1);
}

void benchDeck(const QString &deckPath, const QString &exporter)
{
    KPptxDeck deck;
    QString error;
    if (!KPptxReader::read(deckPath, &deck, &error)) {
        out << error << '\n';
        return;
    }
    const int slides = deck.hiddenSlides.size();
    const int dpi = getPhysicalDpiX();
    const auto pixels = [dpi](qint64 emu) { return qRound(double(emu) / 914400.0 * dpi); };
    const QSize size(pixels(deck.slideWidthEmu), pixels(deck.slideHeightEmu));
    QTemporaryDir work;
    out << QFileInfo(deckPath).fileName() << ": " << slides << " slides at " << size.width() << " x "
        << size.height() << '\n';
    if (slides == 0)
        return;

    // The pieces, one after the other, without the overlap the host adds.
    QElapsedTimer timer;
    double conversion = 0, rendering = 0, encoding = 0, spooling = 0;
    QVector<QString> spooled;
    {
        KPdfSlideRenderer renderer(deckPath, slides);
        timer.start();
        const QImage first = renderer.renderSlide(1, size);
        const double firstSlide = timer.elapsed() / 1000.0;
        timer.restart();
        renderer.renderSlide(1, size);
        const double onePage = timer.elapsed() / 1000.0;
        // The first render is the conversion plus one ordinary page.
        conversion = firstSlide - onePage;
        for (int number = 1; number <= slides; ++number) {
            timer.restart();
            const QImage page = number == 1 ? first : renderer.renderSlide(number, size);
            rendering += number == 1 ? onePage : timer.elapsed() / 1000.0;
            const QString picture = work.filePath(QStringLiteral("temp%1.PNG").arg(number));
            timer.restart();
            page.save(picture);
            encoding += timer.elapsed() / 1000.0;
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
    out << "  conversion " << format(conversion, slides) << "\n  rendering  " << format(rendering, slides)
        << "\n  encoding   " << format(encoding, slides) << "\n  spooling   " << format(spooling, slides)
        << "\n  saving     " << format(saving, slides) << '\n';

    const KProcessCost exported = measure({exporter, deckPath, QStringLiteral("--dir"), work.path()});
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    const KProcessCost converted = measure(
        {KHostSettings::value(KHostSettings::SofficeProgram, QStringLiteral("soffice")).toString(),
         QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
         QStringLiteral("--norestore"),
         QStringLiteral("--convert-to"),
         QStringLiteral("pdf:impress_pdf_Export:{\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"}}"),
         QStringLiteral("--outdir"), work.path(), deckPath});
    const QString pdf = work.filePath(QFileInfo(deckPath).completeBaseName() + QStringLiteral(".pdf"));
    const KProcessCost paged = measure({QStringLiteral("pdftoppm"), QStringLiteral("-png"), QStringLiteral("-r"),
                                        QString::number(dpi), pdf, work.filePath(QStringLiteral("page"))});
    const double baseline = converted.dSeconds + paged.dSeconds;
    out << "  vantile-export " << format(exported.dSeconds, slides) << ", peak " << exported.dPeakMiB
        << " MiB\n  soffice + pdftoppm " << format(baseline, slides) << " (" << converted.dSeconds
        << " + " << paged.dSeconds << ")\n  ratio " << QString::number(exported.dSeconds / baseline, 'f', 2)
        << '\n';
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
    for (const QString &deck : application.arguments().mid(1))
        benchDeck(deck, exporter);
    return 0;
}
