// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Poppler's two backends (and MuPDF where it is installed) side by side on the PDFs
// LibreOffice makes of real decks: how close each comes to LibreOffice's own drawing of
// every slide, and how long each takes a page.
//   QT_QPA_PLATFORM=offscreen bench_rasterisers [--dpi N] [--mupdf-min-line-width W] [--jobs N] [--keep DIR]
//                                               [--libreoffice-pictures DIR] [--deck NAME ...] [CORPUS_DIR]
// For every deck of CORPUS_DIR/MANIFEST.tsv with slides (or only the named ones):
// - the deck converted to PDF as the exporter converts it (hidden slides included);
// - every page drawn at N dpi (default 144) by Poppler's Splash backend, set up as the
//   exporter draws (antialiased shapes and text on white paper), by its QPainter backend
//   set up alike, and by MuPDF (its default antialiasing, on white, lines at least W pixels
//   wide, default 0 as MuPDF has it); each page timed in the processor time of this
//   process, so one core's unless a rasteriser spreads a page over threads;
// - every slide drawn by LibreOffice itself at the same size (lo-slide-pictures.py, with
//   --jobs LibreOffice processes at once), and the PSNR of each rasteriser's page against it.
//   With --libreoffice-pictures, LibreOffice's pictures are kept in DIR/<deck>/ and taken
//   from there by the next run, when they are of the size drawn.
// Prints one line a slide, then per deck the worst slide of each rasteriser and the time a
// page, then the slides on which each other rasteriser is further from LibreOffice than
// Splash is. With --keep, the pictures of every slide are kept in DIR/<deck>/ to be looked at.
// A bench, not a test: run by hand. MuPDF is AGPL-3.0 and only measured here, when its
// development files are found: nothing of the product links it.
#include <kcompactpicture.h>
#include <kpdfsliderenderer.h>

#include <QCommandLineParser>
#include <QGuiApplication>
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

#ifdef VANTILE_BENCH_MUPDF
#include <mupdf/fitz.h>
#endif

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>

namespace {

constexpr int ConversionTimeoutMs = 10 * 60 * 1000;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct KDrawnPage
{
    QImage picture;
    double dSeconds = 0;
};

struct KRasteriser
{
    QString strName;
    std::function<QVector<KDrawnPage>(const QString &pdfPath, double dotsPerInch)> draw;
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

QVector<KDrawnPage> drawWithPoppler(const QString &pdfPath, double dotsPerInch, Poppler::Document::RenderBackend backend)
{
    QVector<KDrawnPage> pages;
    const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(pdfPath));
    if (!document || document->isLocked())
        return pages;
    document->setRenderBackend(backend);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    document->setPaperColor(Qt::white);
    for (int index = 0; index < document->numPages(); ++index) {
        const double start = processSeconds();
        const std::unique_ptr<Poppler::Page> page(document->page(index));
        QImage picture = page ? page->renderToImage(dotsPerInch, dotsPerInch) : QImage();
        const double seconds = processSeconds() - start;
        pages.append({picture.convertToFormat(QImage::Format_RGB32), seconds});
    }
    return pages;
}

#ifdef VANTILE_BENCH_MUPDF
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
        const double start = processSeconds();
        fz_pixmap *pixmap = drawPageWithMuPdf(context, document, index, float(dotsPerInch / 72.0));
        const double seconds = processSeconds() - start;
        pages.append({pixmap ? imageOf(context, pixmap) : QImage(), seconds});
        fz_drop_pixmap(context, pixmap);
    }
    fz_drop_document(context, document);
    fz_drop_context(context);
    return pages;
}
#endif

QVector<KRasteriser> rasterisers(float mupdfMinLineWidth)
{
    QVector<KRasteriser> all{
        {QStringLiteral("Splash"),
         [](const QString &pdf, double dpi) { return drawWithPoppler(pdf, dpi, Poppler::Document::SplashBackend); }},
        {QStringLiteral("QPainter"),
         [](const QString &pdf, double dpi) { return drawWithPoppler(pdf, dpi, Poppler::Document::QPainterBackend); }},
    };
#ifdef VANTILE_BENCH_MUPDF
    all.append({QStringLiteral("MuPDF"),
                [mupdfMinLineWidth](const QString &pdf, double dpi) { return drawWithMuPdf(pdf, dpi, mupdfMinLineWidth); }});
#else
    Q_UNUSED(mupdfMinLineWidth)
#endif
    return all;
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

QString milliseconds(double seconds)
{
    return QString::number(seconds * 1000, 'f', 1);
}

// One slide: per rasteriser, in the order of rasterisers(), its distance and its time.
struct KSlideResult
{
    int nSlide = 0;
    QVector<double> decibels;
    QVector<double> seconds;
};

struct KDeckRun
{
    QVector<KSlideResult> slides;
};

class KRasteriserBench
{
public:
    KRasteriserBench(double dotsPerInch, const QVector<KRasteriser> &rasterisers, int jobs, const QString &keepDir,
                     const QString &referenceDir)
        : m_dDotsPerInch(dotsPerInch)
        , m_rasterisers(rasterisers)
        , m_nJobs(jobs)
        , m_strKeepDir(keepDir)
        , m_strReferenceDir(referenceDir)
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
        QVector<QVector<KDrawnPage>> drawn;
        for (const KRasteriser &rasteriser : m_rasterisers)
            drawn.append(rasteriser.draw(pdf, m_dDotsPerInch));
        const QVector<KDrawnPage> &splash = drawn.first();
        if (splash.isEmpty() || splash.first().picture.isNull()) {
            out() << name << ": Poppler cannot draw the PDF\n";
            return false;
        }
        const QSize size = splash.first().picture.size();
        const QString reference = m_strReferenceDir.isEmpty() ? work.filePath(QStringLiteral("libreoffice"))
                                                              : m_strReferenceDir + QLatin1Char('/') + name;
        if (!hasReference(reference, splash.size(), size)
            && !runProgram(QStringLiteral(VANTILE_LO_SLIDE_PICTURES),
                           {QStringLiteral("--jobs"), QString::number(m_nJobs), QStringLiteral("--size"),
                            QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), deckPath, reference},
                           &failure)) {
            out() << name << ": " << failure << "\n";
            return false;
        }
        for (int index = 0; index < splash.size(); ++index) {
            const QImage lo = QImage(slidePicture(reference, index + 1)).convertToFormat(QImage::Format_RGB32);
            KSlideResult slide{index + 1, {}, {}};
            out() << name << "\tslide " << slide.nSlide;
            for (int which = 0; which < m_rasterisers.size(); ++which) {
                const KDrawnPage page = drawn[which].value(index);
                slide.decibels.append(psnrOverSharedArea(page.picture, lo));
                slide.seconds.append(page.dSeconds);
                out() << "\t" << m_rasterisers[which].strName << " " << decibels(slide.decibels.last()) << " dB "
                      << milliseconds(page.dSeconds) << " ms";
                if (!m_strKeepDir.isEmpty())
                    keep(name, index + 1, m_rasterisers[which].strName, page.picture);
            }
            out() << (lo.isNull() ? "\t(LibreOffice drew no picture)" : "") << "\n";
            if (!m_strKeepDir.isEmpty())
                keep(name, index + 1, QStringLiteral("LibreOffice"), lo);
            run->slides.append(slide);
        }
        out().flush();
        return true;
    }

private:
    static QString slidePicture(const QString &folder, int slide)
    {
        return QDir(folder).filePath(QStringLiteral("slide-%1.png").arg(slide));
    }

    // Whether LibreOffice's pictures of a deck's slides were kept at this size; a slide it
    // could not draw then has no picture in any run.
    bool hasReference(const QString &folder, int slides, const QSize &size) const
    {
        if (m_strReferenceDir.isEmpty())
            return false;
        bool any = false;
        for (int slide = 1; slide <= slides; ++slide) {
            const QImage picture(slidePicture(folder, slide));
            if (!picture.isNull() && picture.size() != size)
                return false;
            any = any || !picture.isNull();
        }
        return any;
    }

    void keep(const QString &deck, int slide, const QString &rasteriser, const QImage &picture) const
    {
        const QDir folder(m_strKeepDir + QLatin1Char('/') + deck);
        folder.mkpath(QStringLiteral("."));
        picture.save(folder.filePath(QStringLiteral("slide-%1-%2.png").arg(slide).arg(rasteriser.toLower())));
    }

    double m_dDotsPerInch;
    QVector<KRasteriser> m_rasterisers;
    int m_nJobs;
    QString m_strKeepDir;
    QString m_strReferenceDir;
};

const KSlideResult &worst(const QVector<KSlideResult> &slides, int rasteriser)
{
    return *std::min_element(slides.begin(), slides.end(), [rasteriser](const KSlideResult &a, const KSlideResult &b) {
        return a.decibels[rasteriser] < b.decibels[rasteriser];
    });
}

double secondsOf(const QVector<KSlideResult> &slides, int rasteriser)
{
    double seconds = 0;
    for (const KSlideResult &slide : slides)
        seconds += slide.seconds[rasteriser];
    return seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    // Poppler's QPainter backend draws text through QRawFont, which needs the platform's fonts.
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("dpi"), QStringLiteral("Draw at N dots per inch."), QStringLiteral("N"), QStringLiteral("144")});
    parser.addOption({QStringLiteral("mupdf-min-line-width"), QStringLiteral("Draw no line thinner than W pixels with MuPDF."),
                      QStringLiteral("W"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("jobs"), QStringLiteral("LibreOffice processes drawing slides at once."),
                      QStringLiteral("N"), QStringLiteral("2")});
    parser.addOption({QStringLiteral("keep"), QStringLiteral("Keep the pictures in DIR."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("libreoffice-pictures"),
                      QStringLiteral("Keep LibreOffice's pictures in DIR and take them from there in the next run."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("deck"), QStringLiteral("Only this corpus deck (repeatable)."), QStringLiteral("NAME")});
    parser.addPositionalArgument(QStringLiteral("corpus"), QStringLiteral("The corpus folder."));
    parser.addHelpOption();
    parser.process(application);
    const QString corpusDir = parser.positionalArguments().value(0, QStringLiteral(VANTILE_CORPUS_DIR));
    const QStringList only = parser.values(QStringLiteral("deck"));
    const QVector<KRasteriser> all = rasterisers(parser.value(QStringLiteral("mupdf-min-line-width")).toFloat());
    KRasteriserBench bench(parser.value(QStringLiteral("dpi")).toDouble(), all, qMax(1, parser.value(QStringLiteral("jobs")).toInt()),
                           parser.value(QStringLiteral("keep")), parser.value(QStringLiteral("libreoffice-pictures")));

    QStringList summary;
    QVector<QStringList> behind(all.size());
    QVector<double> seconds(all.size());
    int slides = 0;
    for (const KCorpusDeck &deck : corpusDecks(corpusDir)) {
        if (deck.nSlides <= 0 || (!only.isEmpty() && !only.contains(deck.strFile)))
            continue;
        KDeckRun run;
        if (!bench.runDeck(corpusDir + QLatin1Char('/') + deck.strFile, &run) || run.slides.isEmpty())
            continue;
        QString line = QStringLiteral("%1\t%2 pages").arg(deck.strFile).arg(run.slides.size());
        QStringList times;
        for (int which = 0; which < all.size(); ++which) {
            const KSlideResult &slide = worst(run.slides, which);
            line += QStringLiteral("\tworst %1 slide %2 %3 dB").arg(all[which].strName).arg(slide.nSlide).arg(decibels(slide.decibels[which]));
            times << milliseconds(secondsOf(run.slides, which) / run.slides.size());
            seconds[which] += secondsOf(run.slides, which);
        }
        summary << line + QLatin1Char('\t') + times.join(QStringLiteral(" / ")) + QStringLiteral(" ms a page");
        for (const KSlideResult &slide : run.slides) {
            for (int which = 1; which < all.size(); ++which) {
                if (slide.decibels[which] < slide.decibels[0])
                    behind[which] << QStringLiteral("%1 slide %2: %3 dB against Splash's %4, %5 / %6 ms")
                                         .arg(deck.strFile)
                                         .arg(slide.nSlide)
                                         .arg(decibels(slide.decibels[which]), decibels(slide.decibels[0]),
                                              milliseconds(slide.seconds[which]), milliseconds(slide.seconds[0]));
            }
        }
        slides += run.slides.size();
    }
    QStringList names;
    for (const KRasteriser &rasteriser : all)
        names << rasteriser.strName;
    out() << "\n== per deck (time a page: " << names.join(QStringLiteral(" / ")) << ", processor time)\n"
          << summary.join(QLatin1Char('\n')) << "\n";
    if (slides > 0) {
        out() << "all decks: " << slides << " pages";
        for (int which = 0; which < all.size(); ++which)
            out() << ", " << all[which].strName << " " << milliseconds(seconds[which] / slides) << " ms a page ("
                  << QString::number(seconds[0] / qMax(1e-9, seconds[which]), 'f', 2) << " x Splash's speed)";
        out() << "\n";
    }
    for (int which = 1; which < all.size(); ++which)
        out() << "\n== slides on which " << all[which].strName << " is further from LibreOffice's drawing than Splash: "
              << behind[which].size() << " of " << slides << "\n"
              << behind[which].join(QLatin1Char('\n')) << (behind[which].isEmpty() ? "" : "\n");
    return 0;
}
