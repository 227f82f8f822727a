// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kpdfsliderenderer.h>

#include "kconverterservice_p.h"
#include "kpopplerthreads_p.h"

#include <kdecksliderenderer.h>
#include <kenvironmentguard.h>
#include <khostdocument.h>
#include <kdeckpackage.h>
#include <kdecksanitizer.h>
#include <kpdfpagecontent.h>
#include <kencodedpictures.h>
#include <kleftovers.h>
#include <klistenedpipes.h>
#include <kpdfbytes.h>
#include <khostsettings.h>
#include <kpptxreader.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <poppler-qt5.h>

#include <atomic>
#include <future>
#include <thread>

#include <csignal>

namespace {

// Share of pixels close to the given colour.
double shareNear(const QImage &image, QColor colour)
{
    // Sums the three channel differences of a pixel and counts it when the sum is below 60, so
    // smoothed edges and rounding still match: pure red against Qt::red gives 0, white against it
    // 510. A null image gives 0 divided by 0, which is NaN, and NaN fails both "> 0.99" and "<
    // 0.998", so a missing picture never passes a colour check.
    qint64 near = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Reading the line as QRgb holds only for formats of 32 bits a pixel; isOpaque() checks
        // the renderer's pictures for just such a format.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            near += qAbs(qRed(line[x]) - colour.red()) + qAbs(qGreen(line[x]) - colour.green())
                    + qAbs(qBlue(line[x]) - colour.blue()) < 60;
        }
    }
    // One factor is widened before the product, so that a large picture cannot overflow int.
    return double(near) / (qint64(image.width()) * image.height());
}

bool isOpaque(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 && !image.hasAlphaChannel();
}

// A file that cannot be opened reads as no lines, so a log that no converter has written yet
// counts as zero runs. Empty lines are dropped, so an argument that is empty leaves no trace in
// the list.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Puts the shell line in front of the body and makes the file executable for its owner. Opening
// for writing empties an existing file, so several tests can write a script of the same name one
// after the other. False when the file cannot be opened, written or given its permissions.
bool writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
        return false;
    // Closing flushes the buffered text before the file becomes a program; Linux also refuses to
    // run a file that is still open for writing.
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A PDF of 960 x 540 pt pages, one plain colour each. Page slowPage (1-based) is covered
// in tens of thousands of small shapes of its colour besides, so that it takes far longer
// to draw than the others.
void writePages(const QString &path, const QVector<QColor> &colours, int slowPage = 0)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
    // Without margins the painter's viewport is the whole page, so the fill below leaves no white
    // border that would lower the share of the page's colour.
    writer.setPageMargins(QMarginsF());
    // Declared after the writer and so destroyed before it, which ends the painting while the
    // writer still exists. The PDF is complete when the function returns.
    QPainter painter(&writer);
    for (int i = 0; i < colours.size(); ++i) {
        // The writer starts on its first page by itself; a new page before colour 0 would put an
        // empty one in front and shift the rest.
        if (i > 0)
            writer.newPage();
        const QRect page = painter.viewport();
        painter.fillRect(page, colours[i]);
        // With the default slowPage of 0 no page matches, as i + 1 starts at 1, and each page
        // stays a single filled rectangle.
        if (i + 1 != slowPage)
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours[i]);
        // 200 shapes a row make 100 rows, set 1/200 of the page apart both ways: shape 19999 is
        // column 199 of row 99, at 0.995 of the width and 0.495 of the height. Each is 1/150 of
        // the page wide, so neighbours overlap. They have the page's own colour and cost drawing
        // time without changing the picture.
        for (int shape = 0; shape < 20000; ++shape)
            painter.drawEllipse(QRectF(page.width() * (shape % 200) / 200.0, page.height() * (shape / 200) / 200.0,
                                       page.width() / 150.0, page.height() / 150.0));
    }
}

// A PDF of 960 x 540 pt pages, each filled with an RGB colour such as "1 0 0", as bytes;
// with `firstPageJump`, the first page has a link over its top left corner to that page.
QByteArray colouredPages(const QList<QByteArray> &colours, int firstPageJump = 0)
{
    QVector<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    QByteArray kids;
    for (int page = 0; page < colours.size(); ++page)
        kids += QByteArray::number(3 + 2 * page) + " 0 R ";
    objects.append("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(colours.size()) + " >>");
    for (int page = 0; page < colours.size(); ++page) {
        const QByteArray fill = colours[page] + " rg 0 0 960 540 re f";
        const QByteArray link = page == 0 && firstPageJump > 0
                                    ? " /Annots [<< /Type /Annot /Subtype /Link /Rect [0 440 100 540] /Border [0 0 0] /Dest ["
                                          + QByteArray::number(1 + 2 * firstPageJump) + " 0 R /Fit] >>]"
                                    : QByteArray();
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 960 540] /Contents " + QByteArray::number(4 + 2 * page)
                       + " 0 R" + link + " >>");
        objects.append("<< /Length " + QByteArray::number(fill.size()) + " >>\nstream\n" + fill + "\nendstream");
    }
    return pdfOfObjects(objects);
}

// A stand-in for LibreOffice that logs its arguments and copies `pdf` into the output folder.
bool writeConverter(const QString &path, const QString &log, const QString &pdf)
{
    // The arguments are logged before the loop shifts them away, one to a line, so a test finds an
    // option's value on the line after the option. The loop stops at one argument, the input file,
    // which therefore has to come last. The PDF is named deck.pdf to go with the renderer's copy,
    // deck.pptx. The paths stand between single quotes and must not contain one.
    return writeScript(path,
                       "echo RUN >> '" + log.toUtf8() + "'\n"
                       "printf '%s\\n' \"$@\" >> '" + log.toUtf8() + "'\n"
                       "while [ $# -gt 1 ]; do\n"
                       "  if [ \"$1\" = --outdir ]; then mkdir -p \"$2\" && cp '" + pdf.toUtf8() + "' \"$2/deck.pdf\"; fi\n"
                       "  shift\n"
                       "done\n");
}

// The installed LibreOffice through a launcher of the test's own, beside a link to the
// installation's bootstrap file, so that it is kept running as LibreOffice itself is. The
// launcher logs "RUN" and its arguments.
bool writeLoggedOffice(const QString &program, const QString &log)
{
    // The soffice found on the path is often a link, so it is resolved to the real program, beside
    // which the bootstrap file lies. Without LibreOffice the path is empty and the function
    // returns false before it creates anything.
    const QString office = QFileInfo(QStandardPaths::findExecutable(QStringLiteral("soffice"))).canonicalFilePath();
    const QString folder = QFileInfo(program).path();
    // QFile::link() does not replace an existing file, so this works once for a folder. The
    // launcher ends in exec, so the shell gives its process to LibreOffice instead of staying
    // between it and whoever started it.
    return !office.isEmpty() && QDir().mkpath(folder)
           && QFile::link(QFileInfo(office).dir().filePath(QStringLiteral("fundamentalrc")), folder + QStringLiteral("/fundamentalrc"))
           && writeScript(program, "echo RUN >> '" + log.toUtf8() + "'\n"
                                   "printf '%s\\n' \"$@\" >> '" + log.toUtf8() + "'\n"
                                   "exec '" + office.toUtf8() + "' \"$@\"\n");
}

// The processes of a LibreOffice listening on `pipe`; with `name`, only those of that name.
QList<pid_t> officeProcesses(const QString &pipe, const QByteArray &name = QByteArray())
{
    // Scans /proc for command lines that hold the pipe's name. A process that ends during the scan
    // just fails to open and is passed over, and one that has died but is not yet reaped has an
    // empty command line, so it does not count as running.
    QList<pid_t> found;
    // The closing semicolon is part of the search, so that a pipe whose name merely begins with
    // this one does not match.
    const QByteArray needle = "name=" + pipe.toUtf8() + ';';
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        QFile command(QStringLiteral("/proc/%1/comm").arg(entry));
        // toInt() gives 0 for entries that are not process numbers, such as "self" or "meminfo",
        // which leaves them out. The name in comm ends in a newline, hence the trimming.
        if (entry.toInt() > 0 && commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(needle)
            && (name.isEmpty() || (command.open(QIODevice::ReadOnly) && command.readAll().trimmed() == name)))
            found.append(pid_t(entry.toInt()));
    }
    return found;
}

QList<qint64> toIds(const QList<pid_t> &processes)
{
    return QList<qint64>(processes.begin(), processes.end());
}

// One render request of the host's document, and the colour its picture must have.
struct KSlideRequest
{
    // Counted from 1, as the deck's slides are; the host's document counts from 0, so the test
    // subtracts one.
    int nSlide;
    QSize size;
    QColor colour; // invalid: the render must fail
};

} // namespace

// Most cases use a stand-in converter that logs its arguments and copies a known PDF
// (a red page, then a blue one, 960 x 540 pt) into the output folder; the last ones
// convert real decks with LibreOffice.
class TestPdfSlideRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the tests, and init() and cleanup() around each test function
    // and each of its data rows. A slot whose name ends in _data only supplies the rows for the
    // test it is named after.
    void initTestCase();
    void init();
    void cleanup();

    void rendersPages();
    void convertsOnceForAllSlides();
    void rendersFromWorkerThreads();
    void drawsItsFirstPagesOnManyThreadsAtOnce();
    void firstPagesOfAProcessDrawnAtOnce();
    void convertsAgainWhenItsFolderVanished_data();
    void convertsAgainWhenItsFolderVanished();
    void drawsALongDeckPartByPart_data();
    void drawsALongDeckPartByPart();
    void refusesBadRequests_data();
    void refusesBadRequests();
    void preparesADeckWithoutSlides();
    void rejectsWrongPageCount_data();
    void rejectsWrongPageCount();
    void reportsMissingPdf();
    void reportsMissingConverter();
    void drawsFromAPdfSource_data();
    void drawsFromAPdfSource();
    void killsConverterOnTimeout();
    void prefetchHandsBackTheSlideAsked_data();
    void prefetchHandsBackTheSlideAsked();
    void refusesSlidesOutsideTheDeck();
    void drawsAheadWithinCoresAndMemory_data();
    void drawsAheadWithinCoresAndMemory();
    void reportsHowTheConverterFailed_data();
    void reportsHowTheConverterFailed();
    void refusesBadSettings_data();
    void refusesBadSettings();
    void cancelEndsConversionAtOnce();
    void keepsConverterFilesInItsFolder();
    void convertsACopyWithoutOutsideLinks_data();
    void convertsACopyWithoutOutsideLinks();
    void convertsACopyWithoutForbiddenCharacters_data();
    void convertsACopyWithoutForbiddenCharacters();
    void convertsACopyWithCompressedPicturesEmptied();
    void namesThePartsLibreOfficeMayRefuse_data();
    void namesThePartsLibreOfficeMayRefuse();
    void boundsWhatTheCopyReads_data();
    void boundsWhatTheCopyReads();
    void seedsTheProfileWithTheLearntBuildId_data();
    void seedsTheProfileWithTheLearntBuildId();

    void keepsOneLibreOfficeForEveryDeck();
    void aDeckThatBreaksLibreOfficeFailsAlone_data();
    void aDeckThatBreaksLibreOfficeFailsAlone();
    void keptLibreOfficeHasTheMemoryLimit();

    void rendersCorpusDeck_data();
    void rendersCorpusDeck();
    void reportsDamagedDeck();

private:
    QStringList converterRuns() const;
    // The copy of the deck a stand-in converter was given, converting it; empty if it failed.
    QString convertedCopy(const QString &deck);
    // Empty when the installed LibreOffice is kept running between decks; else why not.
    QString whyNoOfficeIsKeptRunning() const;

    // Holds the scripts, decks, PDFs and the log of the whole test program, so files of one test
    // are still there in the next. Tests that append to a file, or that read one a former row may
    // have left, remove it first.
    QTemporaryDir m_tempDir;
    QString m_strDeck;
    // Shared by the logging converters, which append to it; init() removes it, so what a test
    // reads there comes from its own row.
    QString m_strLog;
    // Gives two pages whatever deck it is handed, red for slide 1 and blue for slide 2.
    QString m_strFakeConverter;
    // Gives red, green, blue and yellow pages for slides 1 to 4, so that a picture of the wrong
    // slide shows by its colour.
    QString m_strFourPageConverter;
    QString m_strLoggedOffice; // empty without LibreOffice
};

// Lets a QVector of requests travel through a test's data columns. It has to stand outside the
// unnamed namespace and ahead of the first addColumn() and QFETCH that use the type.
Q_DECLARE_METATYPE(QVector<KSlideRequest>)

void TestPdfSlideRenderer::initTestCase()
{
    // A check that fails in this function makes Qt Test run none of the test functions, so they
    // can rely on the files made here.
    QVERIFY(m_tempDir.isValid());
    const QString pdf = m_tempDir.filePath(QStringLiteral("pages.pdf"));
    // The converter script holds only the path of this PDF and copies it when it runs, so the file
    // has to stay in place for the whole run.
    writePages(pdf, {Qt::red, Qt::blue});
    m_strDeck = m_tempDir.filePath(QStringLiteral("deck.pptx"));
    QVERIFY(QFile::copy(QStringLiteral(VANTILE_SAMPLE_DECK), m_strDeck));
    m_strLog = m_tempDir.filePath(QStringLiteral("converter.log"));
    m_strFakeConverter = m_tempDir.filePath(QStringLiteral("fake-soffice"));
    QVERIFY(writeConverter(m_strFakeConverter, m_strLog, pdf));
    const QString fourPages = m_tempDir.filePath(QStringLiteral("four-pages.pdf"));
    // Its second page is slow to draw, so that the workers drawing ahead finish the third
    // before it, and every run sees whether pictures come back in the order asked for.
    writePages(fourPages, {Qt::red, Qt::green, Qt::blue, Qt::yellow}, 2);
    m_strFourPageConverter = m_tempDir.filePath(QStringLiteral("four-page-soffice"));
    QVERIFY(writeConverter(m_strFourPageConverter, m_strLog, fourPages));
    // Without LibreOffice the launcher's path stays empty, which whyNoOfficeIsKeptRunning() turns
    // into the reason for skipping the tests that need a kept one.
    if (!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        m_strLoggedOffice = m_tempDir.filePath(QStringLiteral("office/program/soffice"));
        QVERIFY(writeLoggedOffice(m_strLoggedOffice, m_strLog));
    }
}

// Callers pass a reason that is not empty to QSKIP. The empty path is ruled out first, so
// canKeepRunning() is asked only about a launcher that was really written.
QString TestPdfSlideRenderer::whyNoOfficeIsKeptRunning() const
{
    if (m_strLoggedOffice.isEmpty())
        return QStringLiteral("LibreOffice is not installed");
    if (!KConverterService::canKeepRunning(m_strLoggedOffice))
        return QStringLiteral("this system gives LibreOffice no process space of its own, so none is kept running");
    return QString();
}

void TestPdfSlideRenderer::init()
{
    QFile::remove(m_strLog);
    KHostSettings::setValue(KHostSettings::SofficeProgram, m_strFakeConverter);
}

void TestPdfSlideRenderer::cleanup()
{
    // Every test starts without a LibreOffice kept from the one before.
    KConverterService::instance().stop();
    // Runs after failed and skipped tests too, so a test may leave these three options set when a
    // check ends it early. The limit on reading a deck is not among them; the test that sets it
    // resets it before its first check.
    KHostSettings::reset(KHostSettings::SofficeProgram);
    KHostSettings::reset(KHostSettings::SofficeTimeoutSeconds);
    KHostSettings::reset(KHostSettings::SofficeMemoryLimitMb);
}

QString TestPdfSlideRenderer::convertedCopy(const QString &deck)
{
    const QString seen = m_tempDir.filePath(QStringLiteral("seen.pptx"));
    QFile::remove(seen);
    const QString keeping = m_tempDir.filePath(QStringLiteral("keeping-soffice"));
    if (!writeScript(keeping, "for last; do :; done\ncp \"$last\" '" + seen.toUtf8() + "'\n"
                              "exec '" + m_strFakeConverter.toUtf8() + "' \"$@\"\n"))
        return QString();
    KHostSettings::setValue(KHostSettings::SofficeProgram, keeping);
    KPdfSlideRenderer renderer(deck, 2);
    if (renderer.renderSlide(1, QSize(320, 180)).isNull()) {
        qWarning() << renderer.errorString();
        return QString();
    }
    return seen;
}

QStringList TestPdfSlideRenderer::converterRuns() const
{
    // The pattern is anchored to the whole line, so an argument or path that only contains the
    // letters RUN is not taken for a start.
    return readLines(m_strLog).filter(QRegularExpression(QStringLiteral("^RUN$")));
}

void TestPdfSlideRenderer::rendersPages()
{
    // The pages are 960 x 540 pt, so 1280 x 720 has their exact shape and nothing needs to be
    // stretched in the first picture.
    KPdfSlideRenderer renderer(m_strDeck, 2);
    const QImage first = renderer.renderSlide(1, QSize(1280, 720));
    QVERIFY2(!first.isNull(), qPrintable(renderer.errorString()));
    QCOMPARE(first.size(), QSize(1280, 720));
    QVERIFY(isOpaque(first));
    QVERIFY(shareNear(first, Qt::red) > 0.99);
    // An odd size that is not the page's shape: still exactly what was asked for.
    const QImage second = renderer.renderSlide(2, QSize(641, 333));
    QVERIFY2(!second.isNull(), qPrintable(renderer.errorString()));
    QCOMPARE(second.size(), QSize(641, 333));
    QVERIFY(isOpaque(second));
    // The page has to be stretched over the whole picture. Fitted in its own shape, 16:9 at 333
    // pixels high, it would be 592 pixels wide and cover only 92 % of the 641, which fails this
    // check.
    QVERIFY(shareNear(second, Qt::blue) > 0.99);
}

void TestPdfSlideRenderer::convertsOnceForAllSlides()
{
    // Kept outside the block so that the folder can still be looked for once the renderer is
    // destroyed.
    QString outputDir;
    {
        KPdfSlideRenderer renderer(m_strDeck, 2);
        // The third request repeats the first, so the single run counted below covers both another
        // slide and the same slide again.
        for (int slide : {1, 2, 1})
            QVERIFY2(!renderer.renderSlide(slide, QSize(320, 180)).isNull(), qPrintable(renderer.errorString()));
        const QStringList log = readLines(m_strLog);
        QCOMPARE(converterRuns().size(), 1);
        QVERIFY(log.contains(QStringLiteral("--headless")));
        // The export options travel in one argument behind the filter's name, so a single log line
        // holds them all.
        const QStringList filters = log.filter(QStringLiteral("pdf:impress_pdf_Export:"));
        QCOMPARE(filters.size(), 1);
        // Page n of the PDF is taken for slide n; a hidden slide left out of the export would move
        // each later page one slide forward.
        QVERIFY(filters.first().contains(QStringLiteral("\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"}")));
        QVERIFY(filters.first().contains(QStringLiteral("\"UseLosslessCompression\":{\"type\":\"boolean\",\"value\":\"true\"}")));
        // A copy of the deck in the renderer's own folder, never the user's file.
        QVERIFY(!log.contains(QFileInfo(m_strDeck).absoluteFilePath()));
        // The converter gets the file to convert as its last argument, so the last line of the log
        // is the path it was given.
        QVERIFY(QRegularExpression(QStringLiteral("/vantile-slides-[^/]+/deck/deck\\.pptx$")).match(log.last()).hasMatch());
        // The conversion has a profile of its own, given once and not below the home folder, so it
        // neither reads nor changes the profile of the user's own LibreOffice.
        const QStringList profile = log.filter(QRegularExpression(QStringLiteral("^-env:UserInstallation=file:///")));
        QCOMPARE(profile.size(), 1);
        QVERIFY(!profile.first().contains(QDir::homePath() + QLatin1Char('/')));
        // The log has one argument to a line, so the line after the option is the output folder.
        outputDir = log.at(log.indexOf(QStringLiteral("--outdir")) + 1);
        QVERIFY(QFileInfo::exists(outputDir));
    }
    // Looks at the folder around the output folder, since that one also holds the copy of the
    // deck; its absence shows that the renderer removed more than the PDFs.
    QVERIFY2(!QFileInfo::exists(QFileInfo(outputDir).path()), "the temporary folder outlived the renderer");
}

// The host draws the next slides on workers while the plug-in writes this one.
void TestPdfSlideRenderer::rendersFromWorkerThreads()
{
    KPdfSlideRenderer renderer(m_strDeck, 2);
    // Declared after the renderer and so destroyed first. The future of std::async waits for its
    // task when destroyed, so even if a check below returns early, no thread is left using a
    // renderer that is gone.
    std::vector<std::future<QImage>> slides;
    for (int i = 0; i < 8; ++i) {
        // The explicit launch policy gives each request a thread of its own; with the default
        // policy the library could run them one by one inside get(), and nothing would be drawn at
        // the same time.
        slides.push_back(std::async(std::launch::async, [&renderer, i] {
            return renderer.renderSlide(1 + i % 2, QSize(640, 360));
        }));
    }
    // Even i asks for slide 1, which is red, and odd i for slide 2, which is blue; a mix-up
    // between threads would show as the wrong colour.
    for (int i = 0; i < 8; ++i)
        QVERIFY(shareNear(slides[size_t(i)].get(), i % 2 ? Qt::blue : Qt::red) > 0.99);
    // Several threads can ask before there is a PDF; they have to share one conversion instead of
    // each starting its own.
    QCOMPARE(converterRuns().size(), 1);
}

// Many threads begin the first pages of their own documents at the same moment, each as
// the renderer's workers do, and each picture is right.
void TestPdfSlideRenderer::drawsItsFirstPagesOnManyThreadsAtOnce()
{
    constexpr int Workers = 48;
    std::vector<std::unique_ptr<Poppler::Page>> pages;
    std::vector<std::unique_ptr<Poppler::Document>> documents;
    for (int i = 0; i < Workers; ++i) {
        documents.emplace_back(Poppler::Document::loadFromData(colouredPages({"1 0 0", "0 0 1"})));
        QVERIFY(documents.back());
        pages.emplace_back(documents.back()->page(i % 2));
        QVERIFY(pages.back());
    }
    std::atomic<int> waiting{Workers};
    std::vector<std::future<QImage>> slides;
    for (int i = 0; i < Workers; ++i) {
        slides.push_back(std::async(std::launch::async, [&pages, &waiting, i] {
            --waiting;
            while (waiting > 0)
                std::this_thread::yield();
            KPopplerThreads::prepare();
            return pages[size_t(i)]->renderToImage(4, 4);
        }));
    }
    for (int i = 0; i < Workers; ++i)
        QVERIFY(shareNear(slides[size_t(i)].get(), i % 2 ? Qt::blue : Qt::red) > 0.95);
}

// What the previous case does matters only before any page was drawn in the process; so
// it runs in processes of its own, many times over, several at once as on a loaded
// machine. Two first pages begun at once without KPopplerThreads could free what Poppler
// shares between them twice, and the process died of a corrupted heap.
void TestPdfSlideRenderer::firstPagesOfAProcessDrawnAtOnce()
{
    constexpr int Runs = 150;
    constexpr int AtOnce = 6;
    int started = 0;
    while (started < Runs) {
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < AtOnce && started < Runs; ++i, ++started) {
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->setProcessChannelMode(QProcess::MergedChannels);
            runs.back()->start(QCoreApplication::applicationFilePath(), {QStringLiteral("drawsItsFirstPagesOnManyThreadsAtOnce")});
        }
        for (const std::unique_ptr<QProcess> &run : runs) {
            QVERIFY(run->waitForFinished(60000));
            const QByteArray output = run->readAll();
            QVERIFY2(run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0, output.constData());
        }
    }
}

void TestPdfSlideRenderer::convertsAgainWhenItsFolderVanished_data()
{
    QTest::addColumn<QString>("next"); // what the host asks for once the folder is gone
    QTest::newRow("the next slide") << "slide";
    QTest::newRow("the next export, prepared") << "prepare";
    QTest::newRow("slides on eight threads at once") << "threads";
    QTest::newRow("the slides' links and words on eight threads at once") << "words";
}

// A cleaner of the temporary folder may take the conversion's private folder while the
// deck stays open in the host: the deck is converted again, once, rather than every later
// slide failing until the deck is opened again.
void TestPdfSlideRenderer::convertsAgainWhenItsFolderVanished()
{
    QFETCH(QString, next);
    KPdfSlideRenderer renderer(m_strDeck, 2);
    QVERIFY2(!renderer.renderSlide(1, QSize(320, 180)).isNull(), qPrintable(renderer.errorString()));
    QStringList log = readLines(m_strLog);
    const QString folder = QFileInfo(log.at(log.indexOf(QStringLiteral("--outdir")) + 1)).path();
    QVERIFY(QDir(folder).removeRecursively());

    if (next == QLatin1String("prepare"))
        QVERIFY2(renderer.prepare(), qPrintable(renderer.errorString()));
    std::vector<std::future<QImage>> slides;
    const bool words = next == QLatin1String("words");
    const int count = next == QLatin1String("threads") || words ? 8 : 2;
    for (int i = 0; i < count; ++i) {
        slides.push_back(std::async(std::launch::async, [&renderer, i, words] {
            // Links and words not read fail the slide as a picture not drawn would.
            KPdfPageContent content;
            if (words && (!renderer.readSlideContent(2 - i % 2, &content) || content.size.isEmpty()))
                return QImage();
            return renderer.renderSlide(2 - i % 2, QSize(640, 360));
        }));
    }
    for (int i = 0; i < count; ++i)
        QVERIFY(shareNear(slides[size_t(i)].get(), i % 2 ? Qt::red : Qt::blue) > 0.99);
    QCOMPARE(converterRuns().size(), 2);
    log = readLines(m_strLog);
    const QString again = QFileInfo(log.at(log.lastIndexOf(QStringLiteral("--outdir")) + 1)).path();
    QVERIFY(again != folder);
    QVERIFY(QFileInfo::exists(again));
}

void TestPdfSlideRenderer::drawsALongDeckPartByPart_data()
{
    QTest::addColumn<int>("secondPartPages");
    QTest::addColumn<QString>("reason"); // for the slides from the second part on
    QTest::newRow("every part whole") << 500 << QString();
    // One page too few in the second part. The message names the part's first slide, 501, and the
    // 500 slides expected of it.
    QTest::newRow("a part a page short")
        << 499 << QStringLiteral("LibreOffice gave 499 pages for the 500 slides from slide 501 of %1");
}

// 1,001 slides: parts of 500, 500 and 1, each converted to a PDF of its own colour.
void TestPdfSlideRenderer::drawsALongDeckPartByPart()
{
    QFETCH(int, secondPartPages);
    QFETCH(QString, reason);
    const QString deck = m_tempDir.filePath(QStringLiteral("long.pptx"));
    QByteArray slides;
    for (int i = 1; i <= 1001; ++i)
        slides += "<p:sldId id=\"" + QByteArray::number(255 + i) + "\" r:id=\"rId" + QByteArray::number(i) + "\"/>";
    QVERIFY(KDeckPackage::write(deck, {
        {QStringLiteral("_rels/.rels"),
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"ppt/presentation.xml\"/></Relationships>"},
        {QStringLiteral("ppt/presentation.xml"),
         "<p:presentation xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><p:sldIdLst>" + slides
             + "</p:sldIdLst><p:sldSz cx=\"12192000\" cy=\"6858000\"/></p:presentation>"}}));
    const QString pdfs = m_tempDir.filePath(QStringLiteral("parts"));
    QVERIFY(QDir().mkpath(pdfs));
    const QVector<QPair<int, QColor>> parts{{500, Qt::red}, {secondPartPages, Qt::blue}, {1, Qt::green}};
    for (int i : {0, 2})
        writePages(pdfs + QStringLiteral("/part-%1.pdf").arg(i + 1), QVector<QColor>(parts[i].first, parts[i].second));
    // The second part's first slide jumps to its third, slide 503 of the deck.
    QFile secondPart(pdfs + QStringLiteral("/part-2.pdf"));
    QVERIFY(secondPart.open(QIODevice::WriteOnly)
            && secondPart.write(colouredPages(QVector<QByteArray>(secondPartPages, "0 0 1").toList(), 3)) > 0);
    secondPart.close();
    const QString converter = m_tempDir.filePath(QStringLiteral("part-soffice"));
    QVERIFY(writeScript(converter, "echo RUN >> '" + m_strLog.toUtf8() + "'\n"
                                   "while [ $# -gt 1 ]; do [ \"$1\" = --outdir ] && out=$2; shift; done\n"
                                   "mkdir -p \"$out\" && cp '" + pdfs.toUtf8() + "'/\"$(basename \"$1\" .pptx)\".pdf \"$out\"\n"));
    KHostSettings::setValue(KHostSettings::SofficeProgram, converter);
    QString workFolder;
    {
        KPdfSlideRenderer renderer(deck, 1001);
        QVERIFY(shareNear(renderer.renderSlide(1, QSize(160, 90)), Qt::red) > 0.99);
        // The first part is drawn before the others are converted.
        QCOMPARE(converterRuns().size(), 1);
        QVERIFY(shareNear(renderer.renderSlide(500, QSize(160, 90)), Qt::red) > 0.99);
        for (int slide : {501, 1000, 1001}) {
            const QImage image = renderer.renderSlide(slide, QSize(160, 90));
            if (reason.isEmpty()) {
                QVERIFY2(shareNear(image, slide == 1001 ? Qt::green : Qt::blue) > 0.99, qPrintable(renderer.errorString()));
                KPdfPageContent content;
                QVERIFY2(renderer.readSlideContent(slide, &content), qPrintable(renderer.errorString()));
                QCOMPARE(content.links.size(), slide == 501 ? 1 : 0);
                if (slide == 501) {
                    QCOMPARE(content.links[0].target, KPdfLinkArea::Page);
                    QCOMPARE(content.links[0].nPage, 503);
                }
            } else {
                QVERIFY(image.isNull());
                QCOMPARE(renderer.errorString(), reason.arg(QDir::toNativeSeparators(deck)));
            }
        }
        // A part drawing has left, which keeps fewer documents open, is still drawn.
        QVERIFY2(shareNear(renderer.renderSlide(2, QSize(160, 90)), Qt::red) > 0.99, qPrintable(renderer.errorString()));
        // A failed part is not converted again, and no part after it.
        QCOMPARE(converterRuns().size(), reason.isEmpty() ? 3 : 2);
        const QStringList folders = QDir::temp().entryList({QStringLiteral("vantile-slides-%1-*").arg(QCoreApplication::applicationPid())},
                                                            QDir::Dirs);
        QCOMPARE(folders.size(), 1);
        workFolder = QDir::temp().filePath(folders.first());
        // The parts' packages go once converted.
        QCOMPARE(QDir(workFolder + QStringLiteral("/deck")).entryList(QDir::Files), QStringList{QStringLiteral("deck.pptx")});
    }
    QVERIFY(!QFileInfo::exists(workFolder));
}

void TestPdfSlideRenderer::refusesBadRequests_data()
{
    QTest::addColumn<int>("slideCount");
    QTest::addColumn<int>("slideNumber");
    QTest::addColumn<QSize>("pixelSize");
    QTest::addColumn<QString>("reason");
    QTest::newRow("deck without slides") << 0 << 1 << QSize(1280, 720) << "slide 1 does not exist";
    QTest::newRow("slide zero") << 2 << 0 << QSize(1280, 720) << "slide 0 does not exist";
    QTest::newRow("slide past the end") << 2 << 3 << QSize(1280, 720) << "slide 3 does not exist";
    QTest::newRow("empty size") << 2 << 1 << QSize(0, 720) << "0 x 720 pixels";
    // A default QSize is -1 by -1, so this row is about a size that was never set, where the one
    // above has a single side of zero.
    QTest::newRow("invalid size") << 2 << 1 << QSize() << "pixels";
}

// Requests that need no conversion fail without starting one.
void TestPdfSlideRenderer::refusesBadRequests()
{
    QFETCH(int, slideCount);
    QFETCH(int, slideNumber);
    QFETCH(QSize, pixelSize);
    QFETCH(QString, reason);
    KPdfSlideRenderer renderer(m_strDeck, slideCount);
    QVERIFY(renderer.renderSlide(slideNumber, pixelSize).isNull());
    QVERIFY2(renderer.errorString().contains(reason), qPrintable(renderer.errorString()));
    // Reading a slide's words refuses a slide the deck does not have as drawing it does.
    if (reason.startsWith(QLatin1String("slide"))) {
        KPdfSlideRenderer reader(m_strDeck, slideCount);
        KPdfPageContent content;
        QVERIFY(!reader.readSlideContent(slideNumber, &content));
        QVERIFY2(reader.errorString().contains(reason), qPrintable(reader.errorString()));
    }
    QCOMPARE(converterRuns().size(), 0);
}

// A deck without slides has nothing to convert; LibreOffice would make a page of it.
void TestPdfSlideRenderer::preparesADeckWithoutSlides()
{
    // prepare() converts without drawing. With no slides it has to succeed at once, although a
    // request for slide 1 of such a deck is an error.
    KPdfSlideRenderer renderer(m_strDeck, 0);
    QVERIFY2(renderer.prepare(), qPrintable(renderer.errorString()));
    QCOMPARE(converterRuns().size(), 0);
}

// The converter gives two pages: a page too few or one too many must not pass for a slide.
void TestPdfSlideRenderer::rejectsWrongPageCount_data()
{
    QTest::addColumn<int>("slideCount");
    QTest::newRow("fewer pages than slides") << 3;
    QTest::newRow("more pages than slides") << 1;
}

void TestPdfSlideRenderer::rejectsWrongPageCount()
{
    QFETCH(int, slideCount);
    KPdfSlideRenderer renderer(m_strDeck, slideCount);
    for (int slide = 1; slide <= qMin(slideCount, 2); ++slide) {
        QVERIFY(renderer.renderSlide(slide, QSize(320, 180)).isNull());
        QVERIFY2(renderer.errorString().contains(QStringLiteral("LibreOffice gave 2 pages for the %1 slides of ")
                                                     .arg(slideCount)
                                                 + QDir::toNativeSeparators(m_strDeck)),
                 qPrintable(renderer.errorString()));
    }
    QCOMPARE(converterRuns().size(), 1);
}

void TestPdfSlideRenderer::reportsMissingPdf()
{
    const QString silent = m_tempDir.filePath(QStringLiteral("silent-soffice"));
    // Ends with status 0 but writes no PDF, so the exit status alone cannot tell success. What it
    // printed has to come back in the error, between the brackets.
    QVERIFY(writeScript(silent, "echo RUN >> '" + m_strLog.toUtf8() + "'\necho 'Error: source file could not be loaded'\nexit 0\n"));
    KHostSettings::setValue(KHostSettings::SofficeProgram, silent);
    KPdfSlideRenderer renderer(m_strDeck, 2);
    // Each of the three requests gives the complete message, the repeated slide included, from a
    // single run.
    for (int slide : {1, 2, 1}) {
        QVERIFY(renderer.renderSlide(slide, QSize(320, 180)).isNull());
        QCOMPARE(renderer.errorString(),
                 QStringLiteral("LibreOffice gave no PDF for %1 (Error: source file could not be loaded)")
                     .arg(QDir::toNativeSeparators(m_strDeck)));
    }
    QCOMPARE(converterRuns().size(), 1);
}

// A deck that lives in a program hands over its PDF; it is written once, on the thread
// that first needs it, and judged as a converter's would be.
void TestPdfSlideRenderer::drawsFromAPdfSource_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("sourceSucceeds");
    QTest::addColumn<QString>("error");

    QTest::newRow("one page a slide") << 2 << true << QString();
    // The page count plays no part in this row, as the source fails before it writes anything. Its
    // own reason ends up in brackets after the deck's name.
    QTest::newRow("source fails") << 2 << false << QStringLiteral("cannot draw live deck (the document is gone)");
    QTest::newRow("page missing") << 1 << true << QStringLiteral("LibreOffice gave 1 pages for the 2 slides of live deck");
}

void TestPdfSlideRenderer::drawsFromAPdfSource()
{
    QFETCH(int, pages);
    QFETCH(bool, sourceSucceeds);
    QFETCH(QString, error);

    // The source refers to these locals, so they are declared before the renderer and outlive it.
    int calls = 0;
    const QThread *caller = QThread::currentThread();
    const QThread *writer = nullptr;
    KPdfSlideRenderer renderer(QStringLiteral("live deck"), 2, [&](const QString &pdfPath, QString *reason) {
        ++calls;
        writer = QThread::currentThread();
        if (!sourceSucceeds) {
            *reason = QStringLiteral("the document is gone");
            return false;
        }
        // mid() keeps the first colours only: with one page the PDF has just the red one, which is
        // a page short of the two slides.
        writePages(pdfPath, QVector<QColor>{Qt::red, Qt::blue}.mid(0, pages));
        return true;
    });
    const QImage first = renderer.renderSlide(1, QSize(96, 54));
    const QImage second = renderer.renderSlide(2, QSize(96, 54));

    // Two slides were asked for and the source ran once, in the failing rows too, where the second
    // request must not call it again.
    QCOMPARE(calls, 1);
    // The source has to run on the thread that called renderSlide(), not on a worker, as a
    // document in another program may be reachable only from there.
    QCOMPARE(writer, caller);
    if (!error.isEmpty()) {
        QVERIFY(first.isNull());
        QCOMPARE(renderer.errorString(), error);
        return;
    }
    QVERIFY(shareNear(first, Qt::red) > 0.95);
    QVERIFY(shareNear(second, Qt::blue) > 0.95);
}

void TestPdfSlideRenderer::reportsMissingConverter()
{
    KHostSettings::setValue(KHostSettings::SofficeProgram, m_tempDir.filePath(QStringLiteral("no/such/soffice")));
    KPdfSlideRenderer renderer(m_strDeck, 2);
    QVERIFY(renderer.renderSlide(1, QSize(320, 180)).isNull());
    QVERIFY2(renderer.errorString().startsWith(QStringLiteral("LibreOffice is not installed")),
             qPrintable(renderer.errorString()));
    // Asked a second time, the renderer still gives the reason instead of an empty error.
    QVERIFY(renderer.renderSlide(2, QSize(320, 180)).isNull());
    QVERIFY(renderer.errorString().startsWith(QStringLiteral("LibreOffice is not installed")));
}

void TestPdfSlideRenderer::killsConverterOnTimeout()
{
    // Like the real launcher, the script waits for a child that does the work.
    const QString childPidFile = m_tempDir.filePath(QStringLiteral("child.pid"));
    const QString hanging = m_tempDir.filePath(QStringLiteral("hanging-soffice"));
    // The child's number is written before the script waits, so the file is there when the timeout
    // ends the conversion. Ending the script alone would leave the sleep running for the rest of
    // its 60 seconds.
    QVERIFY(writeScript(hanging, "sleep 60 &\necho $! > '" + childPidFile.toUtf8() + "'\nwait\n"));
    KHostSettings::setValue(KHostSettings::SofficeProgram, hanging);
    KHostSettings::setValue(KHostSettings::SofficeTimeoutSeconds, 1);
    KPdfSlideRenderer renderer(m_strDeck, 2);
    QVERIFY(renderer.renderSlide(1, QSize(320, 180)).isNull());
    QVERIFY2(renderer.errorString() == QStringLiteral("LibreOffice timed out after 1 s converting %1")
                                           .arg(QDir::toNativeSeparators(m_strDeck)),
             qPrintable(renderer.errorString()));
    const QStringList childPid = readLines(childPidFile);
    QCOMPARE(childPid.size(), 1);
    // Signal 0 is not delivered; kill() only reports whether the process exists. A dead process
    // still counts until it is reaped, which can take a moment, so the check is repeated.
    QTRY_VERIFY2(::kill(pid_t(childPid.first().toInt()), 0) != 0, "the converter's child outlived the timeout");
}

void TestPdfSlideRenderer::prefetchHandsBackTheSlideAsked_data()
{
    // Slides are asked for in order, out of order, at another size than the one before, and going
    // back to the start from the end. In these cases a picture drawn ahead can be for a slide or
    // size that is not the next one wanted.
    QTest::addColumn<bool>("converts");
    QTest::addColumn<QVector<KSlideRequest>>("requests");
    const QSize small(320, 180);
    const QSize large(640, 360);
    QTest::newRow("in order") << true
        << QVector<KSlideRequest>{{1, small, Qt::red}, {2, small, Qt::green}, {3, small, Qt::blue}, {4, small, Qt::yellow}};
    QTest::newRow("a jump") << true
        << QVector<KSlideRequest>{{1, small, Qt::red}, {3, small, Qt::blue}, {2, small, Qt::green}, {4, small, Qt::yellow}};
    QTest::newRow("a change of size") << true
        << QVector<KSlideRequest>{{1, small, Qt::red}, {2, large, Qt::green}, {3, small, Qt::blue}};
    QTest::newRow("the last slide, then the first") << true
        << QVector<KSlideRequest>{{3, small, Qt::blue}, {4, small, Qt::yellow}, {1, small, Qt::red}};
    // An invalid colour marks a request that has to fail; here the converter does not exist.
    QTest::newRow("a failing conversion") << false
        << QVector<KSlideRequest>{{1, small, QColor()}, {2, small, QColor()}};
}

// The host's renderer draws the next slides while slide n is used; whatever comes next, the
// picture handed back is the one asked for. Each comes with its PNG file, encoded on the
// thread that drew it, which holds the very picture.
void TestPdfSlideRenderer::prefetchHandsBackTheSlideAsked()
{
    QFETCH(bool, converts);
    QFETCH(QVector<KSlideRequest>, requests);
    KHostSettings::setValue(KHostSettings::SofficeProgram,
                            converts ? m_strFourPageConverter : m_tempDir.filePath(QStringLiteral("no/such/soffice")));
    KPptxDeck fourSlides;
    // Four default slides; it is their number that matters here, as it has to match the four pages
    // of the PDF.
    fourSlides.slides.resize(4);
    KHostDocument document(QStringLiteral("deck"), 12192000, 6858000,
                           std::make_unique<KDeckSlideRenderer>(m_strDeck, fourSlides));
    // Puts source slide n at position n - 1 of the host's document, so the colours of the table
    // hold for what the document draws.
    for (int slide = 1; slide <= 4; ++slide)
        document.appendSourceSlide(slide, false, QString());
    for (const KSlideRequest &request : requests) {
        const QImage image = document.renderSlide(request.nSlide - 1, request.size, 0);
        const QString what = QStringLiteral("slide %1 at %2 x %3").arg(request.nSlide).arg(request.size.width()).arg(request.size.height());
        if (!request.colour.isValid()) {
            QVERIFY2(image.isNull(), qPrintable(what));
            QVERIFY2(document.renderError().startsWith(QStringLiteral("LibreOffice is not installed")),
                     qPrintable(document.renderError()));
            continue;
        }
        QVERIFY2(!image.isNull(), qPrintable(what + QStringLiteral(": ") + document.renderError()));
        QCOMPARE(image.size(), request.size);
        QVERIFY2(shareNear(image, request.colour) > 0.99, qPrintable(what + QStringLiteral(" is another slide")));
        // PNG loses nothing, so the decoded file has to equal the picture exactly, not just come
        // close to it. A file belonging to another slide or size would differ.
        QCOMPARE(QImage::fromData(KEncodedPictures::take(image), "PNG"), image);
    }
    // Drawing ahead shares the conversion with the requests themselves, so a whole sequence takes
    // one run.
    QCOMPARE(converterRuns().size(), converts ? 1 : 0);
}

// Asked for a slide the deck does not have, the host's renderer says so, whether it was
// drawing ahead or not.
void TestPdfSlideRenderer::refusesSlidesOutsideTheDeck()
{
    KHostSettings::setValue(KHostSettings::SofficeProgram, m_strFourPageConverter);
    KPptxDeck fourSlides;
    fourSlides.slides.resize(4);
    KDeckSlideRenderer renderer(m_strDeck, fourSlides);
    // Needed only as an argument: the renderer is called directly here, so the document has none
    // of its own.
    const KHostDocument document(QStringLiteral("deck"), 12192000, 6858000, nullptr);
    // Slide 4 is the last and has to draw. Slide 5 follows it directly, as the next one in order
    // would, and 0 lies below the first; both have to fail with their own number in the message.
    for (int number : {4, 5, 0}) {
        KHostSlide slide;
        slide.nSourceNumber = number;
        const QImage image = renderer.renderSlide(document, slide, QSize(320, 180), 0);
        QCOMPARE(image.isNull(), number != 4);
        if (image.isNull())
            QVERIFY2(renderer.errorString().startsWith(QStringLiteral("slide %1 does not exist").arg(number)),
                     qPrintable(renderer.errorString()));
    }
}

void TestPdfSlideRenderer::drawsAheadWithinCoresAndMemory_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("ahead");
    // The result is never below one: with one core, with a hundred thousand slides, and for the
    // poster, which takes about 558 MB at four bytes a pixel, it is still 1, so drawing always
    // goes on.
    QTest::newRow("one core") << QSize(1333, 750) << 1 << 50 << 1;
    QTest::newRow("two cores") << QSize(1333, 750) << 2 << 50 << 2;
    QTest::newRow("a large machine") << QSize(1333, 750) << 64 << 50 << 8;
    // At four bytes a pixel such a picture takes about 15 MB against 4 MB for 1333 x 750, so
    // memory and not the 15 cores sets the limit of 3.
    QTest::newRow("large slides") << QSize(2560, 1440) << 15 << 50 << 3;
    // The page trees of long decks have a budget of their own, apart from the pictures'.
    QTest::newRow("a long deck") << QSize(1333, 750) << 15 << 5000 << 8;
    QTest::newRow("a very long deck") << QSize(1333, 750) << 15 << 10000 << 7;
    QTest::newRow("a deck of a hundred thousand slides") << QSize(1333, 750) << 15 << 100000 << 1;
    QTest::newRow("a poster larger than the budget") << QSize(9933, 14043) << 15 << 1 << 1;
}

// One thread per core draws ahead, as long as the pictures waiting and the documents they
// are drawn from stay within their budget.
void TestPdfSlideRenderer::drawsAheadWithinCoresAndMemory()
{
    QFETCH(QSize, size);
    QFETCH(int, cores);
    QFETCH(int, slides);
    QFETCH(int, ahead);
    QCOMPARE(KDeckSlideRenderer::slidesAhead(size, cores, slides), ahead);
}

void TestPdfSlideRenderer::reportsHowTheConverterFailed_data()
{
    // What the converter does after it has logged its run; a memory limit of 0 leaves the host
    // option alone.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("memoryLimitMb");
    QTest::addColumn<QString>("message"); // followed by the deck's name
    QTest::addColumn<QString>("cause");   // what follows
    // Status 3 has no further meaning, so the message gives it as it is. Above 128 the shell's
    // convention applies: 134 is 128 + 6, a child ended by signal 6. In the rows after that the
    // script ends itself by a signal, which the renderer sees directly instead of as an exit
    // status.
    QTest::newRow("exit status") << QByteArray("exit 3\n") << 0 << "LibreOffice failed with exit status 3 converting " << "";
    QTest::newRow("office process aborted")
        << QByteArray("exit 134\n") << 0 << "LibreOffice failed with exit status 134 (signal 6, Aborted) converting " << "";
    QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << 0
                           << "LibreOffice was ended by signal 11 (Segmentation fault) converting " << "";
    // As the system's out-of-memory killer ends it.
    QTest::newRow("killed") << QByteArray("kill -KILL $$\n") << 0 << "LibreOffice was ended by signal 9 (Killed) converting "
                            << "";
    // Grows until the limit stops it, as a deck of a million nested groups makes LibreOffice do.
    const QByteArray growing = "import time\nheld = []\ntry:\n    while True:\n        held.append(bytearray(8 << 20))\n"
                               "        time.sleep(0.01)\nexcept MemoryError:\n    held = None\n";
    // The Python program takes 8 MB at a time until the limit refuses more, then frees it all so
    // that it can still end in an orderly way. Here it ends with a MemoryError; in the next row it
    // prints LibreOffice's own message and ends with status 0, so only how near it came to the
    // limit points to memory.
    QTest::newRow("memory limit") << "exec python3 -c '" + growing + "raise MemoryError'\n" << 300
                                  << "LibreOffice ran out of its memory limit of 300 MB converting " << "";
    // As LibreOffice gives up on a deck whose slide list names one part thousands of times.
    QTest::newRow("gave up near the memory limit")
        << "exec python3 -c '" + growing + "print(\"Error: source file could not be loaded\")'\n" << 300
        << "LibreOffice gave no PDF for "
        << " (Error: source file could not be loaded), most likely for want of memory: it came near its limit of 300 MB "
           "(host option soffice_memory_mb)";
    // The same status 127 as in the next row, with another limit. Programs whose libraries cannot
    // be loaded end with it, so at 50 MB it is put down to the limit, while at 4096 MB it is
    // reported as a plain exit status.
    QTest::newRow("too little memory to start") << QByteArray("exit 127\n") << 50
                                                << "LibreOffice cannot start within its memory limit of 50 MB to convert "
                                                << " (exit status 127); it needs more than that to start "
                                                   "(host option soffice_memory_mb)";
    QTest::newRow("exit 127 with room to start") << QByteArray("exit 127\n") << 4096
                                                 << "LibreOffice failed with exit status 127 converting " << "";
}

void TestPdfSlideRenderer::reportsHowTheConverterFailed()
{
    QFETCH(QByteArray, script);
    QFETCH(int, memoryLimitMb);
    QFETCH(QString, message);
    QFETCH(QString, cause);
    const QString failing = m_tempDir.filePath(QStringLiteral("failing-soffice"));
    // The run is logged before the failing part, so a converter that is killed at once is still
    // counted.
    QVERIFY(writeScript(failing, "echo RUN >> '" + m_strLog.toUtf8() + "'\n" + script));
    KHostSettings::setValue(KHostSettings::SofficeProgram, failing);
    if (memoryLimitMb > 0)
        KHostSettings::setValue(KHostSettings::SofficeMemoryLimitMb, memoryLimitMb);
    KPdfSlideRenderer renderer(m_strDeck, 2);
    QVERIFY(renderer.renderSlide(1, QSize(320, 180)).isNull());
    // The message, the deck's name and the cause have to follow each other without a gap; the
    // cause may be empty, and then whatever comes after the name is not checked.
    QVERIFY2(renderer.errorString().startsWith(message + QDir::toNativeSeparators(m_strDeck) + cause),
             qPrintable(renderer.errorString()));
    QCOMPARE(converterRuns().size(), 1);
}

void TestPdfSlideRenderer::refusesBadSettings_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    const QByteArray timeout = KHostSettings::SofficeTimeoutSeconds;
    const QByteArray memory = KHostSettings::SofficeMemoryLimitMb;
    // The upper end is one day, 86,400,000 ms. The row of 2147484 s would be 2,147,484,000 ms,
    // just 353 more than an int holds, so a bare conversion would turn it negative.
    const QString timeoutRange = QStringLiteral("the host option soffice_timeout (VANTILE_SOFFICE_TIMEOUT) must be a "
                                                "whole number from 1 to 86400, not \"%1\"");
    QTest::newRow("timeout with a unit") << timeout << "5s" << timeoutRange.arg("5s");
    // Beyond what milliseconds in an int can hold.
    QTest::newRow("timeout too long") << timeout << "2147484" << timeoutRange.arg("2147484");
    QTest::newRow("no timeout") << timeout << "0" << timeoutRange.arg("0");
    QTest::newRow("memory limit not a number")
        << memory << "lots" << "the host option soffice_memory_mb (VANTILE_SOFFICE_MEMORY_MB) must be a whole number";
    QTest::newRow("negative memory limit") << memory << "-1" << "must be a whole number from 0 to";
}

// A setting that would silently become something else is refused before any conversion.
void TestPdfSlideRenderer::refusesBadSettings()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, value);
    QFETCH(QString, message);
    // The value goes in as text, as a user would give it, so the renderer has to judge the text
    // itself.
    KHostSettings::setValue(key.constData(), value);
    KPdfSlideRenderer renderer(m_strDeck, 2);
    QVERIFY(renderer.renderSlide(1, QSize(320, 180)).isNull());
    KHostSettings::reset(key.constData());
    QVERIFY2(renderer.errorString().contains(message), qPrintable(renderer.errorString()));
    QCOMPARE(converterRuns().size(), 0);
}

// A cancel from another thread, as a signal watcher or a cancel button sends it, ends a
// conversion within moments, with every process the converter started, even one that
// left its session.
void TestPdfSlideRenderer::cancelEndsConversionAtOnce()
{
    const QString pidFile = m_tempDir.filePath(QStringLiteral("children.pid"));
    // The script appends to this file, so process numbers left from an earlier run would make the
    // wait below end too early.
    QFile::remove(pidFile);
    const QString hanging = m_tempDir.filePath(QStringLiteral("hanging-soffice"));
    // Both children sleep far longer than the test waits. The second leaves the script's session
    // and process group, so a signal to the group alone would not reach it; it has to be found in
    // some other way.
    QVERIFY(writeScript(hanging, "echo RUN >> '" + m_strLog.toUtf8() + "'\n"
                                 "sleep 60 & echo $! >> '" + pidFile.toUtf8() + "'\n"
                                 "setsid sleep 60 & echo $! >> '" + pidFile.toUtf8() + "'\n"
                                 "wait\n"));
    KHostSettings::setValue(KHostSettings::SofficeProgram, hanging);
    KPdfSlideRenderer renderer(m_strDeck, 2);
    // The error is read on the thread that drew, right after the request returns. An empty string
    // would mean that a picture came back after all.
    std::future<QString> rendering = std::async(std::launch::async, [&renderer] {
        return renderer.renderSlide(1, QSize(320, 180)).isNull() ? renderer.errorString() : QString();
    });
    // Cancels only once both children have written their numbers, so the conversion is certainly
    // under way and each process to be checked is known.
    QTRY_COMPARE_WITH_TIMEOUT(readLines(pidFile).size(), 2, 20000);
    QElapsedTimer clock;
    clock.start();
    renderer.cancel();
    QVERIFY(rendering.wait_for(std::chrono::seconds(10)) == std::future_status::ready);
    // Well below the 60 seconds of the sleeps, so the request cannot have returned because the
    // converter ended by itself.
    QVERIFY2(clock.elapsed() < 5000, "the cancel was not seen at once");
    QCOMPARE(rendering.get(), QStringLiteral("cancelled"));
    for (const QString &child : readLines(pidFile))
        QTRY_VERIFY2(::kill(pid_t(child.toInt()), 0) != 0, "a process of the converter outlived the cancel");
    // A cancel is final for the renderer: later requests and prepare() fail with the same word and
    // start no converter.
    QVERIFY(renderer.renderSlide(2, QSize(320, 180)).isNull());
    QCOMPARE(renderer.errorString(), QStringLiteral("cancelled"));
    QVERIFY(!renderer.prepare());
    QCOMPARE(converterRuns().size(), 1);
}

// LibreOffice's own temporary files go into the renderer's private folder and with it.
void TestPdfSlideRenderer::keepsConverterFilesInItsFolder()
{
    QTemporaryDir temporary;
    const QString seen = m_tempDir.filePath(QStringLiteral("tmpdir.log"));
    const QString untidy = m_tempDir.filePath(QStringLiteral("untidy-soffice"));
    QVERIFY(writeScript(untidy, "echo \"$TMPDIR\" > '" + seen.toUtf8() + "'\ntouch \"$TMPDIR/lu1234.tmp\"\n"
                                "exec '" + m_strFakeConverter.toUtf8() + "' \"$@\"\n"));
    KHostSettings::setValue(KHostSettings::SofficeProgram, untidy);
    {
        // The renderer ends with this block, so the listing below sees what is left after it. The
        // fresh folder is made before TMPDIR points into it.
        KEnvironmentGuard environment;
        environment.set("TMPDIR", QFile::encodeName(temporary.path()));
        KPdfSlideRenderer renderer(m_strDeck, 2);
        QVERIFY2(!renderer.renderSlide(1, QSize(320, 180)).isNull(), qPrintable(renderer.errorString()));
        const QStringList tmpdir = readLines(seen);
        QCOMPARE(tmpdir.size(), 1);
        QVERIFY2(tmpdir.first().startsWith(temporary.path() + QStringLiteral("/vantile-slides-")),
                 qPrintable(tmpdir.first()));
    }
    // Hidden entries are listed too; an empty list means that the stray file and the renderer's
    // folder are both gone.
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

enum class CopiedRelationship { Kept, Neutralized, Dropped };
Q_DECLARE_METATYPE(CopiedRelationship)

void TestPdfSlideRenderer::convertsACopyWithoutOutsideLinks_data()
{
    QTest::addColumn<QByteArray>("relationship"); // added to slide 1's relationships
    QTest::addColumn<CopiedRelationship>("copied");
    const QByteArray image = "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" ";
    const QByteArray slide = "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide\" ";
    const auto internal = [](const QByteArray &type, const QByteArray &target) {
        return "<Relationship Id=\"rIdX\" " + type + "Target=\"" + target + "\"/>";
    };
    const auto external = [](const QByteArray &type, const QByteArray &target, const QByteArray &mode) {
        return "<Relationship Id=\"rIdX\" " + type + "Target=\"" + target + "\" TargetMode=\"" + mode + "\"/>";
    };
    QTest::newRow("picture at a web address")
        << external(image, "http://127.0.0.1:9/x.png", "External") << CopiedRelationship::Neutralized;
    QTest::newRow("web address in capitals")
        << external(image, "HTTP://127.0.0.1:9/x.png", "External") << CopiedRelationship::Neutralized;
    QTest::newRow("local file") << external(image, "file:///etc/passwd", "External") << CopiedRelationship::Neutralized;
    QTest::newRow("mode in other letters")
        << external(image, "../secret.png", "external") << CopiedRelationship::Neutralized;
    QTest::newRow("mode in capitals") << external(image, "../secret.png", "EXTERNAL") << CopiedRelationship::Neutralized;
    QTest::newRow("internal mode in capitals")
        << external(image, "file:///etc/passwd", "INTERNAL") << CopiedRelationship::Neutralized;
    QTest::newRow("scheme on an internal target") << internal(image, "file:///etc/passwd") << CopiedRelationship::Neutralized;
    QTest::newRow("scheme in capitals on an internal target")
        << internal(image, "FILE:///etc/passwd") << CopiedRelationship::Neutralized;
    QTest::newRow("scheme in mixed letters on an internal target")
        << internal(image, "File:///etc/passwd") << CopiedRelationship::Neutralized;
    QTest::newRow("scheme after spaces on an internal target")
        << internal(image, "  fIlE:///etc/passwd") << CopiedRelationship::Neutralized;
    QTest::newRow("network share")
        << external(image, "\\\\server\\share\\x.png", "External") << CopiedRelationship::Neutralized;
    QTest::newRow("address too long to name")
        << external(image, "http://example.com/" + QByteArray(200, 'a'), "External") << CopiedRelationship::Neutralized;
    QTest::newRow("part of the deck") << internal(image, "../media/image1.png") << CopiedRelationship::Kept;
    QTest::newRow("part of the deck in other letters") << internal(image, "../Media/IMAGE1.png") << CopiedRelationship::Kept;
    QTest::newRow("part of the deck, encoded") << internal(image, "../media/image%31.png") << CopiedRelationship::Kept;
    QTest::newRow("part of the deck from the top") << internal(image, "/ppt/media/image1.png") << CopiedRelationship::Kept;
    // LibreOffice aborts on this one.
    QTest::newRow("jump to a slide that is not there") << internal(slide, "slide99.xml") << CopiedRelationship::Dropped;
    QTest::newRow("picture that is not there") << internal(image, "../media/image9.png") << CopiedRelationship::Dropped;
    QTest::newRow("target above the package")
        << internal(image, "../../../media/image1.png") << CopiedRelationship::Dropped;
    QTest::newRow("empty target") << internal(image, "") << CopiedRelationship::Dropped;
}

// What the converter gets is a copy in which no relationship leads out of the package or
// to a part it does not have; everything else is as in the deck.
void TestPdfSlideRenderer::convertsACopyWithoutOutsideLinks()
{
    QFETCH(QByteArray, relationship);
    QFETCH(CopiedRelationship, copied);
    const QString relsName = QStringLiteral("ppt/slides/_rels/slide1.xml.rels");
    QByteArray rels = KDeckPackage::part(m_strDeck, relsName);
    QVERIFY(!rels.isEmpty());
    rels.replace("</Relationships>", relationship + "</Relationships>");
    const QString deck = m_tempDir.filePath(QStringLiteral("linked.pptx"));
    QVERIFY(KDeckPackage::edit(m_strDeck, deck, {{relsName, rels}}));
    const QString seen = convertedCopy(deck);
    QVERIFY(!seen.isEmpty());

    const QByteArray converted = KDeckPackage::part(seen, relsName);
    const bool neutralized = copied == CopiedRelationship::Neutralized;
    QCOMPARE(converted.contains("Target=\"vantile-removed-link"), neutralized);
    QCOMPARE(converted.contains("rIdX"), copied != CopiedRelationship::Dropped);
    // The replacement names its old target in digits that lead nowhere, for the links
    // in the drawing to be told apart.
    if (neutralized) {
        const int start = converted.indexOf("Target=\"vantile-removed-link") + 8;
        const QString replaced = QString::fromUtf8(converted.mid(start, converted.indexOf('"', start) - start));
        QVERIFY2(QRegularExpression(QStringLiteral("^vantile-removed-link(/[0-9a-f]+)?$")).match(replaced).hasMatch(),
                 qPrintable(replaced));
        const int target = relationship.indexOf("Target=\"") + 8;
        const QString original = QString::fromUtf8(relationship.mid(target, relationship.indexOf('"', target) - target))
                                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        QCOMPARE(KDeckSanitizer::removedTarget(QStringLiteral("file:///tmp/x/") + replaced),
                 original.toUtf8().size() > 120 ? QString() : original);
    }
    QVERIFY(!converted.contains("TargetMode"));
    if (copied == CopiedRelationship::Kept)
        QCOMPARE(converted, rels);
    // The slide's own relationships and every other part are untouched.
    QVERIFY(converted.contains("../slideLayouts/slideLayout2.xml"));
    for (const QString &part : {QStringLiteral("ppt/slides/slide1.xml"), QStringLiteral("ppt/media/image1.png")})
        QCOMPARE(KDeckPackage::part(seen, part), KDeckPackage::part(deck, part));
}

void TestPdfSlideRenderer::convertsACopyWithoutForbiddenCharacters_data()
{
    QTest::addColumn<QString>("partName");
    QTest::addColumn<QByteArray>("from"); // what the part says in the deck
    QTest::addColumn<QByteArray>("to");   // and in the converter's copy

    const QString core = QStringLiteral("docProps/core.xml");
    const QString app = QStringLiteral("docProps/app.xml");
    const QString slide = QStringLiteral("ppt/slides/slide1.xml");
    QTest::newRow("control characters in the title")
        << core << QByteArray("<dc:title>A\x01" "B\x1b" "C\x7f</dc:title>") << QByteArray("<dc:title>ABC\x7f</dc:title>");
    QTest::newRow("references to control characters")
        << core << QByteArray("<dc:title>A&#1;B&#x1B;C&#x1b;D&#0;E&#9;</dc:title>")
        << QByteArray("<dc:title>ABCDE&#9;</dc:title>");
    QTest::newRow("non-characters and surrogates")
        << core << QByteArray("<dc:title>A\xef\xbf\xbf" "B&#xFFFE;C&#xD800;D\xed\xa0\x80" "E&#x110000;F</dc:title>")
        << QByteArray("<dc:title>ABCDEF</dc:title>");
    QTest::newRow("bytes that are no UTF-8")
        << core << QByteArray("<dc:title>A\xff" "B\xc3" "C\xe2\x82" "D\xc0\xaf" "E</dc:title>")
        << QByteArray("<dc:title>ABCDE</dc:title>");
    QTest::newRow("a control character in the company")
        << app << QByteArray("<Company>X\x02Y</Company>") << QByteArray("<Company>XY</Company>");
    QTest::newRow("a control character in a slide's text")
        << slide << QByteArray("<a:t>Picture\x01 decks</a:t>") << QByteArray("<a:t>Picture decks</a:t>");
    QTest::newRow("a control character in an attribute")
        << slide << QByteArray("name=\"a\x02" "b\"") << QByteArray("name=\"ab\"");
    // Allowed, if rare: they stay.
    QTest::newRow("tabs, line ends, C1 controls and other scripts")
        << core << QByteArray("<dc:title>a\tb\r\nc\xc2\x85" "d \xe4\xb8\xad \xf0\x9f\x98\x80 &#x10FFFF; &amp;#1;</dc:title>")
        << QByteArray("<dc:title>a\tb\r\nc\xc2\x85" "d \xe4\xb8\xad \xf0\x9f\x98\x80 &#x10FFFF; &amp;#1;</dc:title>");
}

// Characters XML does not allow make LibreOffice abort on the deck, or draw the slide
// blank; the converter's copy is without them, in every part, and the rest stays as it is.
void TestPdfSlideRenderer::convertsACopyWithoutForbiddenCharacters()
{
    QFETCH(QString, partName);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QByteArray part = KDeckPackage::part(m_strDeck, partName);
    const QByteArray anchor = partName.startsWith(QLatin1String("ppt/")) ? "<p:cSld>" : "<dc:language>";
    const QByteArray placed = partName.endsWith(QLatin1String("app.xml")) ? "</Properties>" : anchor;
    QVERIFY(part.contains(placed));
    const QByteArray element = from.startsWith("name=") ? "<p:cNvPr id=\"77\" " + from + "/>" : from;
    const QByteArray cleaned = to.startsWith("name=") ? "<p:cNvPr id=\"77\" " + to + "/>" : to;
    const QByteArray original = part;
    // Inside the root, where such text or such an element could stand.
    part.replace(placed, placed == "</Properties>" ? element + placed : placed + element);
    const QString deck = m_tempDir.filePath(QStringLiteral("characters.pptx"));
    QVERIFY(KDeckPackage::edit(m_strDeck, deck, {{partName, part}}));
    const QString seen = convertedCopy(deck);
    QVERIFY(!seen.isEmpty());
    QByteArray expected = original;
    expected.replace(placed, placed == "</Properties>" ? cleaned + placed : placed + cleaned);
    QCOMPARE(KDeckPackage::part(seen, partName), expected);
    QCOMPARE(KDeckPackage::part(seen, QStringLiteral("ppt/media/image1.png")),
             KDeckPackage::part(deck, QStringLiteral("ppt/media/image1.png")));
}

// A compressed picture cannot be looked into for what it names: the copy has an empty
// picture in its place, not its bytes with those that XML text may not hold taken out.
void TestPdfSlideRenderer::convertsACopyWithCompressedPicturesEmptied()
{
    const QString picture = QStringLiteral("ppt/media/image9.svgz");
    const QString deck = m_tempDir.filePath(QStringLiteral("compressed.pptx"));
    QVERIFY(KDeckPackage::edit(m_strDeck, deck, {{picture, QByteArray("\x1f\x8b\x08\0\0\0\0\0\x02\x03", 10)}}));
    const QString seen = convertedCopy(deck);
    QVERIFY(!seen.isEmpty());
    QCOMPARE(KDeckPackage::part(seen, picture), QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
}

void TestPdfSlideRenderer::namesThePartsLibreOfficeMayRefuse_data()
{
    QTest::addColumn<QByteArray>("properties"); // docProps/core.xml
    QTest::addColumn<QString>("note");          // after how LibreOffice failed
    const QByteArray start = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cp:coreProperties "
                             "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                             "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">";
    QTest::newRow("a part cut short") << start + "<dc:title>Cut" << "; its part docProps/core.xml is damaged XML";
    QTest::newRow("a part made whole in the copy") << start + "<dc:title>A\x01</dc:title></cp:coreProperties>" << "";
}

// A deck LibreOffice fails on names the part of its copy that does not parse, so that the
// user knows where to look.
void TestPdfSlideRenderer::namesThePartsLibreOfficeMayRefuse()
{
    QFETCH(QByteArray, properties);
    QFETCH(QString, note);
    const QString deck = m_tempDir.filePath(QStringLiteral("damaged.pptx"));
    QFile::remove(deck);
    QVERIFY(KDeckPackage::edit(m_strDeck, deck, {{QStringLiteral("docProps/core.xml"), properties}}));
    const QString failing = m_tempDir.filePath(QStringLiteral("aborting-soffice"));
    QVERIFY(writeScript(failing, "exit 134\n"));
    KHostSettings::setValue(KHostSettings::SofficeProgram, failing);
    KPdfSlideRenderer renderer(deck, 2);
    QVERIFY(renderer.renderSlide(1, QSize(320, 180)).isNull());
    const QString failure = QStringLiteral("LibreOffice failed with exit status 134 (signal 6, Aborted) converting ")
                            + QDir::toNativeSeparators(deck);
    QVERIFY2(renderer.errorString().startsWith(failure), qPrintable(renderer.errorString()));
    QCOMPARE(renderer.errorString().mid(failure.size()), note);
}

void TestPdfSlideRenderer::boundsWhatTheCopyReads_data()
{
    // The limit is for the deck as a whole: two parts of 300000 bytes make 600000 and fit in 1 MB,
    // two of 600000 make 1200000 and do not, although each alone would.
    QTest::addColumn<int>("paddingBytes"); // in each of two relationship parts that no slide names
    QTest::addColumn<QString>("reason");   // empty when the deck converts
    QTest::newRow("within the limit") << 300000 << "";
    QTest::newRow("beyond the limit")
        << 600000 << "its parts inflate to more than the limit of 1 MB per deck (host option deck_read_mb)";
}

// Preparing the copy reads every relationship part, named or not, so it is bound as reading
// the deck is: a small deck of such parts cannot make it inflate gigabytes.
void TestPdfSlideRenderer::boundsWhatTheCopyReads()
{
    QFETCH(int, paddingBytes);
    QFETCH(QString, reason);
    // The padding is a comment full of spaces, which keeps the part valid XML and compresses to
    // very little, so the package stays small while its content is large.
    const QByteArray padded = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><!--"
                              + QByteArray(paddingBytes, ' ') + "--></Relationships>";
    const QString deck = m_tempDir.filePath(QStringLiteral("padded.pptx"));
    QFile::remove(deck);
    QVERIFY(KDeckPackage::edit(m_strDeck, deck, {{QStringLiteral("ppt/junk/_rels/a.xml.rels"), padded},
                                                 {QStringLiteral("ppt/junk/_rels/b.xml.rels"), padded}}));
    KHostSettings::setValue(KHostSettings::DeckReadLimitMb, 1);
    KPdfSlideRenderer renderer(deck, 2);
    const QImage slide = renderer.renderSlide(1, QSize(320, 180));
    // Reset before the checks, since cleanup() does not touch this option and a failed check would
    // leave it set for the tests after this one.
    KHostSettings::reset(KHostSettings::DeckReadLimitMb);
    QCOMPARE(slide.isNull(), !reason.isEmpty());
    // Each string contains the empty one, so in the row that converts this says nothing; there the
    // picture and the single run decide.
    QVERIFY2(renderer.errorString().contains(reason), qPrintable(renderer.errorString()));
    QCOMPARE(converterRuns().size(), reason.isEmpty() ? 1 : 0);
}

void TestPdfSlideRenderer::seedsTheProfileWithTheLearntBuildId_data()
{
    // An id is passed on only if it is a short single line. The other rows write something that
    // cannot be one, and the next profile then has to start without any.
    QTest::addColumn<QByteArray>("written"); // the build id the first conversion's profile gets
    QTest::addColumn<bool>("learnt");
    QTest::newRow("an id") << QByteArray("39(Build:1)") << true;
    QTest::newRow("several lines") << QByteArray("39\n(Build:1)") << false;
    QTest::newRow("too long for an id") << QByteArray(300, 'x') << false;
    QTest::newRow("empty") << QByteArray() << false;
}

// A profile without the installation's build id makes LibreOffice start itself twice, so
// each fresh profile gets the id the last conversion's profile had, and nothing else of it.
// When the installation changes, the next conversion learns the new id.
void TestPdfSlideRenderer::seedsTheProfileWithTheLearntBuildId()
{
    QFETCH(QByteArray, written);
    QFETCH(bool, learnt);
    // An empty cache folder of the test's own, so that an id learnt by another test or program
    // cannot turn up in the first profile.
    const QTemporaryDir cache;
    QVERIFY(cache.isValid());
    KEnvironmentGuard environment;
    environment.set("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString id = m_tempDir.filePath(QStringLiteral("installation-id"));
    // The script takes the profile's path from its arguments and logs the id found there and the
    // names in the user folder: "PROFILE none " for an empty profile, "PROFILE 39(Build:1)
    // extensions " for a seeded one. It then writes the current id and a file named other, which
    // must not show up in a later profile.
    const QString profiling = m_tempDir.filePath(QStringLiteral("profiling-soffice"));
    // Logs what its profile starts with, then writes the installation's id as LibreOffice does.
    QVERIFY(writeScript(profiling, "for a; do case \"$a\" in -env:UserInstallation=file://*) p=${a#*file://};; esac; done\n"
                                   "f=\"$p/user/extensions/buildid\"\n"
                                   "echo \"PROFILE $(cat \"$f\" 2>/dev/null || echo none) $(ls \"$p/user\" | tr '\\n' ' ')\" >> '"
                                   + m_strLog.toUtf8() + "'\n"
                                   "mkdir -p \"${f%/*}\" && cp '" + id.toUtf8() + "' \"$f\" && echo used > \"$p/user/other\"\n"
                                   "exec '" + m_strFakeConverter.toUtf8() + "' \"$@\"\n"));
    KHostSettings::setValue(KHostSettings::SofficeProgram, profiling);
    // Each call sets the id of the installation and converts with a new renderer, which gets a new
    // profile. What one call learns can reach the next only through the cache.
    const auto convert = [&](const QByteArray &installationId) {
        QFile file(id);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(installationId) == installationId.size());
        file.close();
        KPdfSlideRenderer renderer(m_strDeck, 2);
        QVERIFY2(!renderer.renderSlide(1, QSize(32, 18)).isNull(), qPrintable(renderer.errorString()));
    };
    // The first profile starts empty. The second starts with the id written in the first, if that
    // was acceptable, although the installation has meanwhile moved to 40. The third starts with
    // 40, learnt from the second.
    convert(written);
    convert("40(Build:2)");
    convert("40(Build:2)");
    // The trailing space comes from the listing, in which each line end is turned into a space.
    // Only the extensions folder may be listed, so nothing but the id was carried over.
    const QString second = learnt ? QStringLiteral("PROFILE %1 extensions ").arg(QString::fromLatin1(written))
                                  : QStringLiteral("PROFILE none ");
    QCOMPARE(readLines(m_strLog).filter(QStringLiteral("PROFILE ")),
             QStringList({QStringLiteral("PROFILE none "), second, QStringLiteral("PROFILE 40(Build:2) extensions ")}));
}

// One LibreOffice, started in the background before the first deck needs it, converts
// every deck of the process; once stopped, nothing of it is left: no process, no folder,
// no pipe.
void TestPdfSlideRenderer::keepsOneLibreOfficeForEveryDeck()
{
    const QString unkept = whyNoOfficeIsKeptRunning();
    if (!unkept.isEmpty())
        QSKIP(qPrintable(unkept));
    KHostSettings::setValue(KHostSettings::SofficeProgram, m_strLoggedOffice);
    KPdfSlideRenderer::startConverterInBackground();
    QTRY_COMPARE_WITH_TIMEOUT(converterRuns().size(), 1, 10000);
    for (int deck = 0; deck < 3; ++deck) {
        KPdfSlideRenderer renderer(m_strDeck, 4);
        const QImage slide = renderer.renderSlide(deck + 1, QSize(320, 180));
        QVERIFY2(!slide.isNull(), qPrintable(renderer.errorString()));
        QVERIFY(shareNear(slide, Qt::white) < 0.998);
    }
    const QStringList log = readLines(m_strLog);
    QCOMPARE(converterRuns().size(), 1);
    const QRegularExpression acceptance(
        QStringLiteral("^--accept=pipe,name=(vantile-%1-[0-9A-Za-z]{7,});urp;$").arg(QCoreApplication::applicationPid()));
    const QStringList accept = log.filter(acceptance);
    QCOMPARE(accept.size(), 1);
    const QString pipe = acceptance.match(accept.first()).captured(1);
    const QStringList profile = log.filter(QStringLiteral("-env:UserInstallation=file://"));
    QCOMPARE(profile.size(), 1);
    // The pipe is named after the private folder, so that what a run killed outright left
    // of the one is removed with the other.
    QVERIFY2(profile.first().contains(QStringLiteral("/vantile-converter-") + pipe.mid(QStringLiteral("vantile-").size()) + QLatin1Char('/')),
             qPrintable(profile.first()));
    QVERIFY(!officeProcesses(pipe).isEmpty());
    // The one it accepts its driver on, and the one that keeps it single for its profile.
    const QStringList pipes = KListenedPipes::of(toIds(officeProcesses(pipe, "soffice.bin")));
    QCOMPARE(pipes.filter(QStringLiteral("_SingleOfficeIPC_")).size(), 1);
    QCOMPARE(pipes.filter(QStringLiteral("_") + pipe).size(), 1);

    KConverterService::instance().stop();
    QTRY_VERIFY2(officeProcesses(pipe).isEmpty(), "LibreOffice outlived its service");
    QCOMPARE(QDir::temp().entryList({QStringLiteral("vantile-converter-%1-*").arg(QCoreApplication::applicationPid())},
                                    QDir::AllEntries),
             QStringList());
    QTRY_COMPARE(KListenedPipes::remaining(pipes).join(QLatin1Char(' ')), QString());
}

void TestPdfSlideRenderer::aDeckThatBreaksLibreOfficeFailsAlone_data()
{
    // The signal goes to the office process and not to its launcher, which passes the end on as
    // 128 plus the signal: 134 for signal 6, 137 for signal 9. So the messages speak of an exit
    // status, unlike those for a converter that is itself ended by a signal.
    QTest::addColumn<int>("signal");     // sent to the office process as the deck goes to it
    QTest::addColumn<bool>("cancelled"); // and the conversion cancelled a moment later
    QTest::addColumn<QString>("reason"); // followed by the deck's name
    // LibreOffice's own handler of the crash aborts.
    QTest::newRow("crash") << int(SIGSEGV) << false
                           << "LibreOffice failed with exit status 134 (signal 6, Aborted) converting ";
    // As the system's out-of-memory killer ends it.
    QTest::newRow("killed") << int(SIGKILL) << false
                            << "LibreOffice failed with exit status 137 (signal 9, Killed) converting ";
    // A stopped process still exists but does nothing more, so only the timeout or a cancel can
    // end the conversion.
    QTest::newRow("hang") << int(SIGSTOP) << false << "LibreOffice timed out after 3 s converting ";
    QTest::newRow("cancelled while it hangs") << int(SIGSTOP) << true << "cancelled";
}

// The deck fails with the reason it would have alone, and the next deck gets a fresh
// LibreOffice, which converts it; the broken one has gone with all its processes.
void TestPdfSlideRenderer::aDeckThatBreaksLibreOfficeFailsAlone()
{
    QFETCH(int, signal);
    QFETCH(bool, cancelled);
    QFETCH(QString, reason);
    const QString unkept = whyNoOfficeIsKeptRunning();
    if (!unkept.isEmpty())
        QSKIP(qPrintable(unkept));
    KHostSettings::setValue(KHostSettings::SofficeProgram, m_strLoggedOffice);
    const auto converts = [this] {
        KPdfSlideRenderer renderer(m_strDeck, 4);
        const bool converted = renderer.prepare();
        if (!converted)
            qWarning() << renderer.errorString();
        return converted;
    };
    const QRegularExpression acceptance(QStringLiteral("^--accept=pipe,name=(.*);urp;$"));
    const auto pipes = [&] {
        QStringList names;
        for (const QString &line : readLines(m_strLog).filter(acceptance))
            names.append(acceptance.match(line).captured(1));
        return names;
    };
    QVERIFY(converts());
    QCOMPARE(pipes().size(), 1);
    const QString broken = pipes().first();

    KHostSettings::setValue(KHostSettings::SofficeTimeoutSeconds, 3);
    QString error;
    QStringList brokenPipes;
    {
        KPdfSlideRenderer renderer(m_strDeck, 4);
        std::future<bool> converting = std::async(std::launch::async, [&renderer] { return renderer.prepare(); });
        const QList<pid_t> office = officeProcesses(broken, "soffice.bin");
        QCOMPARE(office.size(), 1);
        brokenPipes = KListenedPipes::of(toIds(office));
        QCOMPARE(brokenPipes.size(), 2);
        ::kill(office.first(), signal);
        if (cancelled) {
            // Once the deck's PDF has a folder, the deck goes to LibreOffice, not before.
            const auto goesToOffice = [] {
                const QString work = KLeftovers::ownName(QStringLiteral("vantile-slides-")) + QLatin1Char('*');
                for (const QString &folder : QDir::temp().entryList({work}, QDir::Dirs)) {
                    if (QFileInfo(QDir::temp().filePath(folder + QStringLiteral("/pdf"))).isDir())
                        return true;
                }
                return false;
            };
            QTRY_VERIFY(goesToOffice());
            renderer.cancel();
        }
        QVERIFY(converting.wait_for(std::chrono::seconds(30)) == std::future_status::ready);
        QVERIFY(!converting.get());
        error = renderer.errorString();
    }
    KHostSettings::reset(KHostSettings::SofficeTimeoutSeconds);
    QVERIFY2(error.startsWith(cancelled ? reason : reason + QDir::toNativeSeparators(m_strDeck)), qPrintable(error));
    QTRY_VERIFY2(officeProcesses(broken).isEmpty(), "the broken LibreOffice is still running");
    QTRY_COMPARE(KListenedPipes::remaining(brokenPipes).join(QLatin1Char(' ')), QString());

    QVERIFY(converts());
    QCOMPARE(pipes().size(), 2);
    QVERIFY(pipes().last() != broken);
}

// The limit reaches the LibreOffice kept running, and a new limit gets a LibreOffice of its own.
void TestPdfSlideRenderer::keptLibreOfficeHasTheMemoryLimit()
{
    const QString unkept = whyNoOfficeIsKeptRunning();
    if (!unkept.isEmpty())
        QSKIP(qPrintable(unkept));
    KHostSettings::setValue(KHostSettings::SofficeProgram, m_strLoggedOffice);
    // Too little for LibreOffice to start, so a kept one can only fail with this message if the
    // limit is applied to it as well. The text is the same as for a converter started for one
    // deck.
    KHostSettings::setValue(KHostSettings::SofficeMemoryLimitMb, 50);
    {
        KPdfSlideRenderer renderer(m_strDeck, 4);
        QVERIFY(!renderer.prepare());
        QCOMPARE(renderer.errorString(),
                 QStringLiteral("LibreOffice cannot start within its memory limit of 50 MB to convert %1 (exit status 127); "
                                "it needs more than that to start (host option soffice_memory_mb)")
                     .arg(QDir::toNativeSeparators(m_strDeck)));
    }
    KHostSettings::reset(KHostSettings::SofficeMemoryLimitMb);
    KPdfSlideRenderer renderer(m_strDeck, 4);
    QVERIFY2(renderer.prepare(), qPrintable(renderer.errorString()));
    // One run that could not start under 50 MB, and one started after the limit was reset; the
    // first failure is neither repeated nor kept for the next deck.
    QCOMPARE(converterRuns().size(), 2);
}

void TestPdfSlideRenderer::rendersCorpusDeck_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<QVector<int>>("slides");
    QTest::addColumn<QSize>("pixelSize");
    // The lists take in hidden slides, slides next to them and the last one, where a page left out
    // earlier would show.
    QTest::newRow("one 16:9 slide") << "SmartArt.pptx" << QVector<int>{1} << QSize(1280, 720);
    // Hidden slides must be converted too, or every later page would be the wrong slide.
    QTest::newRow("30 slides, 9 and 10 hidden") << "HandoutExample.pptx" << QVector<int>{8, 9, 10, 30} << QSize(1280, 720);
    QTest::newRow("28 slides, 4, 21 and 22 hidden") << "60810.pptx" << QVector<int>{4, 21, 22, 28} << QSize(960, 540);
}

void TestPdfSlideRenderer::rendersCorpusDeck()
{
    QFETCH(QString, deck);
    QFETCH(QVector<int>, slides);
    QFETCH(QSize, pixelSize);
    const QString path = QStringLiteral(VANTILE_CORPUS_DIR "/") + deck;
    if (!QFileInfo::exists(path))
        QSKIP("the corpus is not available");
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice is not installed");
    KHostSettings::reset(KHostSettings::SofficeProgram);
    KPptxDeck opened;
    QString error;
    QVERIFY2(KPptxReader::read(path, &opened, &error), qPrintable(error));

    // The slide count comes from reading the deck, so the renderer's check of the page count
    // compares the reader with LibreOffice.
    KPdfSlideRenderer renderer(path, opened.slides.size());
    QImage previous;
    for (int slide : slides) {
        const QImage image = renderer.renderSlide(slide, pixelSize);
        QVERIFY2(!image.isNull(), qPrintable(renderer.errorString()));
        QCOMPARE(image.size(), pixelSize);
        QVERIFY(isOpaque(image));
        // A title alone on white covers about 1 % of the slide.
        QVERIFY2(shareNear(image, Qt::white) < 0.998, qPrintable(QStringLiteral("slide %1 is blank").arg(slide)));
        // The first comparison is with a null picture and passes. After that, two slides next to
        // each other in the list must differ, which catches a renderer that gives the same page
        // for each number.
        QVERIFY2(image != previous, qPrintable(QStringLiteral("slide %1 repeats the one before").arg(slide)));
        previous = image;
    }
}

void TestPdfSlideRenderer::reportsDamagedDeck()
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice is not installed");
    KHostSettings::reset(KHostSettings::SofficeProgram);
    // A zip package, but no presentation in it.
    const QString damaged = m_tempDir.filePath(QStringLiteral("damaged.pptx"));
    // A valid package, so the copy for the converter can be made; the failure then comes from
    // LibreOffice, which finds nothing to convert.
    QVERIFY(KDeckPackage::write(damaged, {{QStringLiteral("ppt/notes.txt"), "not really a presentation"}}));
    KPdfSlideRenderer renderer(damaged, 3);
    QVERIFY(renderer.renderSlide(1, QSize(320, 180)).isNull());
    QVERIFY2(renderer.errorString().startsWith(QStringLiteral("LibreOffice gave no PDF for ")
                                               + QDir::toNativeSeparators(damaged)),
             qPrintable(renderer.errorString()));

    // Not even a zip: refused before LibreOffice sees it.
    const QString broken = m_tempDir.filePath(QStringLiteral("broken.pptx"));
    QFile file(broken);
    // Starts with the signature of a zip file and nothing valid after it. The space behind the
    // second escape matters: a hexadecimal digit there would be read as part of it.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("PK\x03\x04 not really a package") > 0);
    // Written out before the renderer opens the same file.
    file.close();
    KPdfSlideRenderer refusing(broken, 3);
    QVERIFY(refusing.renderSlide(1, QSize(320, 180)).isNull());
    QVERIFY2(refusing.errorString().startsWith(QStringLiteral("cannot prepare %1 for LibreOffice (")
                                                   .arg(QDir::toNativeSeparators(broken))),
             qPrintable(refusing.errorString()));
}

// Provides the main function, which creates the application object and runs the test slots. The
// include after it brings in the code moc generates, needed here because a class with Q_OBJECT is
// defined in a source file.
QTEST_MAIN(TestPdfSlideRenderer)

#include "tst_pdfsliderenderer.moc"
