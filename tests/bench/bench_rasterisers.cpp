// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Poppler and MuPDF side by side on the PDFs LibreOffice makes of real decks: how close
// each comes to LibreOffice's own drawing of every slide, and how long each takes a page.
//   QT_QPA_PLATFORM=offscreen bench_rasterisers [--dpi N] [--mupdf-min-line-width W] [--jobs N] [--keep DIR]
//                                               [--deck NAME ...] [CORPUS_DIR]
// For every deck of CORPUS_DIR/MANIFEST.tsv with slides (or only the named ones):
// - the deck converted to PDF as the exporter converts it (hidden slides included);
// - every page drawn at N dpi (default 144) by Poppler, set up as the exporter draws
//   (antialiased shapes and text on white paper), and by MuPDF (its default antialiasing,
//   on white, lines at least W pixels wide, default 0 as MuPDF has it), each page timed in the drawing thread's own processor time, so one core's;
// - every slide drawn by LibreOffice itself at the same size (lo-slide-pictures.py, with
//   --jobs LibreOffice processes at once), and the PSNR of each rasteriser's page against it.
// Prints one line a slide, then per deck the worst slide of each rasteriser and the time a
// page, then the slides on which MuPDF is further from LibreOffice than Poppler is. With
// --keep, the three pictures of every slide are kept in DIR/<deck>/ to be looked at.
// A bench, not a test: built only where MuPDF's development files are found, run by hand.
#include <kcompactpicture.h>
#include <kpdfsliderenderer.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <QVector>

#include <poppler-qt5.h>

#include <mupdf/fitz.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>

namespace {

constexpr int ConversionTimeoutMs = 10 * 60 * 1000;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct KDrawnPage
{
    QImage picture;
    double dSeconds = 0;
};

struct KCorpusDeck
{
    QString strFile;
    int nSlides = 0;
};

QVector<KCorpusDeck> corpusDecks(const QString &corpusDir)
{
    QVector<KCorpusDeck> decks;
    QFile manifest(corpusDir + QStringLiteral("/MANIFEST.tsv"));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        return decks;
    const QStringList header = QString::fromUtf8(manifest.readLine()).trimmed().split(QLatin1Char('\t'));
    const int fileColumn = header.indexOf(QStringLiteral("file"));
    const int slidesColumn = header.indexOf(QStringLiteral("slides"));
    while (!manifest.atEnd()) {
        const QStringList row = QString::fromUtf8(manifest.readLine()).trimmed().split(QLatin1Char('\t'));
        if (fileColumn < 0 || slidesColumn < 0 || row.size() <= qMax(fileColumn, slidesColumn))
            continue;
        decks.append({row[fileColumn], row[slidesColumn].toInt()});
    }
    return decks;
}

bool runProgram(const QString &program, const QStringList &arguments, QString *failure)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(ConversionTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        *failure = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}

// The PDF of the deck in `folder`, or an empty path.
QString convertToPdf(const QString &deckPath, const QDir &folder, QString *failure)
{
    const QString copy = folder.filePath(QStringLiteral("deck.pptx"));
    if (!QFile::copy(deckPath, copy)) {
        *failure = QStringLiteral("cannot copy %1").arg(deckPath);
        return QString();
    }
    const QString profile = QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    if (!runProgram(QStringLiteral("soffice"),
                    {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                     QStringLiteral("--norestore"), QStringLiteral("--convert-to"), KPdfSlideRenderer::converterFilter(), QStringLiteral("--outdir"),
                     folder.path(), copy},
                    failure))
        return QString();
    const QString pdf = folder.filePath(QStringLiteral("deck.pdf"));
    if (!QFileInfo::exists(pdf))
        *failure = QStringLiteral("LibreOffice wrote no PDF of %1").arg(deckPath);
    return QFileInfo::exists(pdf) ? pdf : QString();
}

QVector<KDrawnPage> drawWithPoppler(const QString &pdfPath, double dotsPerInch)
{
    QVector<KDrawnPage> pages;
    const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(pdfPath));
    if (!document || document->isLocked())
        return pages;
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    document->setPaperColor(Qt::white);
    for (int index = 0; index < document->numPages(); ++index) {
        const double start = threadSeconds();
        const std::unique_ptr<Poppler::Page> page(document->page(index));
        QImage picture = page ? page->renderToImage(dotsPerInch, dotsPerInch) : QImage();
        const double seconds = threadSeconds() - start;
        pages.append({picture.convertToFormat(QImage::Format_RGB32), seconds});
    }
    return pages;
}

// MuPDF's pixmap as an image of our own; its rows are packed RGB.
QImage imageOf(fz_context *context, fz_pixmap *pixmap)
{
    const int width = fz_pixmap_width(context, pixmap);
    const int height = fz_pixmap_height(context, pixmap);
    const int stride = int(fz_pixmap_stride(context, pixmap));
    const QImage view(fz_pixmap_samples(context, pixmap), width, height, stride, QImage::Format_RGB888);
    return view.convertToFormat(QImage::Format_RGB32);
}

fz_document *openWithMuPdf(fz_context *context, const char *path)
{
    fz_document *document = nullptr;
    fz_var(document);
    fz_try(context)
    {
        fz_register_document_handlers(context);
        document = fz_open_document(context, path);
    }
    fz_catch(context)
    {
        document = nullptr;
    }
    return document;
}

// Without alpha MuPDF draws the page onto white; null when it cannot draw it.
fz_pixmap *drawPageWithMuPdf(fz_context *context, fz_document *document, int index, float scale)
{
    fz_pixmap *pixmap = nullptr;
    fz_var(pixmap);
    fz_try(context)
    {
        pixmap = fz_new_pixmap_from_page_number(context, document, index, fz_scale(scale, scale), fz_device_rgb(context), 0);
    }
    fz_catch(context)
    {
        pixmap = nullptr;
    }
    return pixmap;
}

QVector<KDrawnPage> drawWithMuPdf(const QString &pdfPath, double dotsPerInch, float minLineWidth)
{
    QVector<KDrawnPage> pages;
    fz_context *context = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (!context)
        return pages;
    // MuPDF draws a line thinner than a pixel as faint as its width, where LibreOffice
    // and Poppler draw a whole pixel; this widens them to the given pixels.
    fz_set_graphics_min_line_width(context, minLineWidth);
    fz_document *document = openWithMuPdf(context, QFile::encodeName(pdfPath).constData());
    const int count = document ? fz_count_pages(context, document) : 0;
    for (int index = 0; index < count; ++index) {
        const double start = threadSeconds();
        fz_pixmap *pixmap = drawPageWithMuPdf(context, document, index, float(dotsPerInch / 72.0));
        const double seconds = threadSeconds() - start;
        pages.append({pixmap ? imageOf(context, pixmap) : QImage(), seconds});
        fz_drop_pixmap(context, pixmap);
    }
    fz_drop_document(context, document);
    fz_drop_context(context);
    return pages;
}

// The two pictures compared over the area they share: the rasterisers may round a page's
// size a pixel apart. Null pictures compare as 0 dB, far below any drawing.
double psnrOverSharedArea(const QImage &a, const QImage &b)
{
    if (a.isNull() || b.isNull())
        return 0;
    const QRect shared(0, 0, qMin(a.width(), b.width()), qMin(a.height(), b.height()));
    return KCompactPicture::psnr(a.copy(shared), b.copy(shared));
}

QString decibels(double value)
{
    return std::isinf(value) ? QStringLiteral("inf") : QString::number(value, 'f', 2);
}

struct KSlideResult
{
    int nSlide = 0;
    double dPopplerDb = 0;
    double dMuPdfDb = 0;
};

struct KDeckRun
{
    QVector<KSlideResult> slides;
    double dPopplerSeconds = 0;
    double dMuPdfSeconds = 0;
    int nPages = 0;
};

class KRasteriserBench
{
public:
    KRasteriserBench(double dotsPerInch, float minLineWidth, int jobs, const QString &keepDir)
        : m_dDotsPerInch(dotsPerInch)
        , m_fMinLineWidth(minLineWidth)
        , m_nJobs(jobs)
        , m_strKeepDir(keepDir)
    {
    }

    bool runDeck(const QString &deckPath, KDeckRun *run)
    {
        const QString name = QFileInfo(deckPath).completeBaseName();
        QTemporaryDir work;
        QString failure;
        const QString pdf = work.isValid() ? convertToPdf(deckPath, QDir(work.path()), &failure) : QString();
        if (pdf.isEmpty()) {
            out() << name << ": " << failure << "\n";
            return false;
        }
        const QVector<KDrawnPage> poppler = drawWithPoppler(pdf, m_dDotsPerInch);
        const QVector<KDrawnPage> mupdf = drawWithMuPdf(pdf, m_dDotsPerInch, m_fMinLineWidth);
        if (poppler.isEmpty() || poppler.first().picture.isNull()) {
            out() << name << ": Poppler cannot draw the PDF\n";
            return false;
        }
        const QSize size = poppler.first().picture.size();
        const QString reference = work.filePath(QStringLiteral("libreoffice"));
        if (!runProgram(QStringLiteral(VANTILE_LO_SLIDE_PICTURES),
                        {QStringLiteral("--jobs"), QString::number(m_nJobs), QStringLiteral("--size"),
                         QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), deckPath, reference},
                        &failure)) {
            out() << name << ": " << failure << "\n";
            return false;
        }
        run->nPages = poppler.size();
        for (int index = 0; index < poppler.size(); ++index) {
            const QImage drawn(QDir(reference).filePath(QStringLiteral("slide-%1.png").arg(index + 1)));
            const QImage lo = drawn.convertToFormat(QImage::Format_RGB32);
            const QImage byMuPdf = index < mupdf.size() ? mupdf[index].picture : QImage();
            const KSlideResult slide{index + 1, psnrOverSharedArea(poppler[index].picture, lo), psnrOverSharedArea(byMuPdf, lo)};
            run->slides.append(slide);
            run->dPopplerSeconds += poppler[index].dSeconds;
            run->dMuPdfSeconds += index < mupdf.size() ? mupdf[index].dSeconds : 0;
            out() << name << "\tslide " << slide.nSlide << "\tPoppler " << decibels(slide.dPopplerDb) << " dB\tMuPDF "
                  << decibels(slide.dMuPdfDb) << " dB\t" << QString::number(poppler[index].dSeconds * 1000, 'f', 1)
                  << " / " << QString::number(index < mupdf.size() ? mupdf[index].dSeconds * 1000 : 0, 'f', 1) << " ms"
                  << (lo.isNull() ? "\t(LibreOffice drew no picture)" : "") << "\n";
            if (!m_strKeepDir.isEmpty())
                keep(name, index + 1, poppler[index].picture, byMuPdf, lo);
        }
        out().flush();
        return true;
    }

private:
    void keep(const QString &deck, int slide, const QImage &poppler, const QImage &mupdf, const QImage &lo) const
    {
        const QDir folder(m_strKeepDir + QLatin1Char('/') + deck);
        folder.mkpath(QStringLiteral("."));
        poppler.save(folder.filePath(QStringLiteral("slide-%1-poppler.png").arg(slide)));
        mupdf.save(folder.filePath(QStringLiteral("slide-%1-mupdf.png").arg(slide)));
        lo.save(folder.filePath(QStringLiteral("slide-%1-libreoffice.png").arg(slide)));
    }

    double m_dDotsPerInch;
    float m_fMinLineWidth;
    int m_nJobs;
    QString m_strKeepDir;
};

const KSlideResult &worst(const QVector<KSlideResult> &slides, double KSlideResult::*decibels)
{
    return *std::min_element(slides.begin(), slides.end(),
                             [decibels](const KSlideResult &a, const KSlideResult &b) { return a.*decibels < b.*decibels; });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("dpi"), QStringLiteral("Draw at N dots per inch."), QStringLiteral("N"), QStringLiteral("144")});
    parser.addOption({QStringLiteral("mupdf-min-line-width"), QStringLiteral("Draw no line thinner than W pixels with MuPDF."),
                      QStringLiteral("W"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("jobs"), QStringLiteral("LibreOffice processes drawing slides at once."),
                      QStringLiteral("N"), QStringLiteral("2")});
    parser.addOption({QStringLiteral("keep"), QStringLiteral("Keep the pictures in DIR."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("deck"), QStringLiteral("Only this corpus deck (repeatable)."), QStringLiteral("NAME")});
    parser.addPositionalArgument(QStringLiteral("corpus"), QStringLiteral("The corpus folder."));
    parser.addHelpOption();
    parser.process(application);
    const QString corpusDir = parser.positionalArguments().value(0, QStringLiteral(VANTILE_CORPUS_DIR));
    const QStringList only = parser.values(QStringLiteral("deck"));
    KRasteriserBench bench(parser.value(QStringLiteral("dpi")).toDouble(),
                           parser.value(QStringLiteral("mupdf-min-line-width")).toFloat(), qMax(1, parser.value(QStringLiteral("jobs")).toInt()),
                           parser.value(QStringLiteral("keep")));

    QStringList summary;
    QStringList behind;
    double popplerSeconds = 0;
    double mupdfSeconds = 0;
    int pages = 0;
    int slides = 0;
    for (const KCorpusDeck &deck : corpusDecks(corpusDir)) {
        if (deck.nSlides <= 0 || (!only.isEmpty() && !only.contains(deck.strFile)))
            continue;
        KDeckRun run;
        if (!bench.runDeck(corpusDir + QLatin1Char('/') + deck.strFile, &run) || run.slides.isEmpty())
            continue;
        const KSlideResult &worstPoppler = worst(run.slides, &KSlideResult::dPopplerDb);
        const KSlideResult &worstMuPdf = worst(run.slides, &KSlideResult::dMuPdfDb);
        summary << QStringLiteral("%1\t%2 pages\tworst Poppler slide %3 %4 dB\tworst MuPDF slide %5 %6 dB\t%7 / %8 ms a page")
                       .arg(deck.strFile)
                       .arg(run.nPages)
                       .arg(worstPoppler.nSlide)
                       .arg(decibels(worstPoppler.dPopplerDb))
                       .arg(worstMuPdf.nSlide)
                       .arg(decibels(worstMuPdf.dMuPdfDb))
                       .arg(run.dPopplerSeconds * 1000 / run.nPages, 0, 'f', 1)
                       .arg(run.dMuPdfSeconds * 1000 / run.nPages, 0, 'f', 1);
        for (const KSlideResult &slide : run.slides) {
            if (slide.dMuPdfDb < slide.dPopplerDb)
                behind << QStringLiteral("%1 slide %2: %3 dB against Poppler's %4")
                              .arg(deck.strFile)
                              .arg(slide.nSlide)
                              .arg(decibels(slide.dMuPdfDb), decibels(slide.dPopplerDb));
        }
        popplerSeconds += run.dPopplerSeconds;
        mupdfSeconds += run.dMuPdfSeconds;
        pages += run.nPages;
        slides += run.slides.size();
    }
    out() << "\n== per deck (time a page: Poppler / MuPDF, one core)\n" << summary.join(QLatin1Char('\n')) << "\n";
    if (pages > 0)
        out() << "all decks: " << pages << " pages, Poppler " << QString::number(popplerSeconds * 1000 / pages, 'f', 1)
              << " ms a page, MuPDF " << QString::number(mupdfSeconds * 1000 / pages, 'f', 1) << " ms a page ("
              << QString::number(popplerSeconds / qMax(1e-9, mupdfSeconds), 'f', 2) << " x)\n";
    out() << "\n== slides on which MuPDF is further from LibreOffice's drawing than Poppler: " << behind.size() << " of "
          << slides << "\n"
          << behind.join(QLatin1Char('\n')) << (behind.isEmpty() ? "" : "\n");
    return 0;
}
