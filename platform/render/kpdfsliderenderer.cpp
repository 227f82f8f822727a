// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpdfsliderenderer.h"

#include "kconverterprocess_p.h"
#include "kconverterprofile_p.h"
#include "krenderlog_p.h"

#include <kdecksanitizer.h>
#include <khostsettings.h>
#include <kleftovers.h>
#include <kregularfile.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <poppler-qt5.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr int DefaultTimeoutSeconds = 180;
constexpr qint64 MaxTimeoutSeconds = 24 * 3600;
// Room for several conversions at once on a machine of 24 GB.
constexpr qint64 DefaultMemoryLimitMb = 4096;
constexpr qint64 MaxMemoryLimitMb = qint64(1) << 30;
// The private folder of each conversion, in the temporary folder.
const QString WorkFolderPrefix = QStringLiteral("vantile-slides-");
// What the launcher exits with when it cannot start the office process.
constexpr int ExecFailedStatus = 127;
// LibreOffice starts within 300 MB of address space, not within 150 MB; a launcher that
// fails to start below this is taken to lack memory.
constexpr qint64 TooLittleToStartMb = 256;
// How often a running conversion is checked for a cancel, its time and its memory.
constexpr int PollMilliseconds = 50;
// Below this a temporary folder counts as full.
constexpr qint64 FullFolderBytes = 16 * 1024 * 1024;
// Without ExportHiddenSlides LibreOffice leaves hidden slides out of the PDF; the other
// two keep pictures as they are instead of recompressing them as JPEG at a lower resolution.
const QString PdfFilter = QStringLiteral(
    "pdf:impress_pdf_Export:{\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"},"
    "\"UseLosslessCompression\":{\"type\":\"boolean\",\"value\":\"true\"},"
    "\"ReduceImageResolution\":{\"type\":\"boolean\",\"value\":\"false\"}}");

// LibreOffice's own explanation, such as "Error: source file could not be loaded".
QString converterMessage(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("Error"))
            return QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(line.trimmed()));
    }
    return QString();
}

// "exit status 134 (signal 6, Aborted)": the launcher passes on a signal that ended the
// office process as 128 plus its number.
QString describeExitCode(int code)
{
    if (code > 128 && code < 128 + NSIG)
        return QStringLiteral("exit status %1 (signal %2, %3)").arg(code).arg(code - 128)
            .arg(QString::fromLocal8Bit(strsignal(code - 128)));
    return QStringLiteral("exit status %1").arg(code);
}

QString temporaryFolder()
{
    return QDir::toNativeSeparators(QDir::tempPath());
}

// " (the temporary folder /tmp is full)" when the folder is: what the converter wrote
// there may then be cut short, whatever it says.
QString fullFolderNote(const QString &folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid() || storage.bytesAvailable() >= FullFolderBytes)
        return QString();
    return QStringLiteral(" (the temporary folder %1 is full)").arg(temporaryFolder());
}

bool makeFolder(const QString &path, QString *reason)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0)
        return true;
    *reason = QString::fromLocal8Bit(strerror(errno));
    return false;
}

// The deck's own extension, when it is a plain one, so that LibreOffice takes the copy
// for what the deck is (a presentation, a slide show, a template).
QString deckSuffix(const QString &deckPath)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z]{3,4}$"));
    const QString suffix = QFileInfo(deckPath).suffix();
    return plain.match(suffix).hasMatch() ? suffix.toLower() : QStringLiteral("pptx");
}

bool isCancelledRender(const QVariant &flag)
{
    return reinterpret_cast<const std::atomic<bool> *>(flag.value<quintptr>())->load();
}

// `folder` holds the PDF.
QString unreadablePdf(const QString &deckPath, const QString &folder)
{
    return QStringLiteral("Poppler cannot read the PDF LibreOffice made of %1%2")
        .arg(QDir::toNativeSeparators(deckPath), fullFolderNote(folder));
}

std::unique_ptr<Poppler::Document> loadDocument(const QString &pdfPath)
{
    std::unique_ptr<Poppler::Document> document(Poppler::Document::load(pdfPath));
    if (!document || document->isLocked())
        return nullptr;
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    document->setPaperColor(Qt::white);
    return document;
}

// Page slideNumber as an opaque image of exactly pixelSize; null when Poppler cannot draw
// it or `cancelled` is set meanwhile.
QImage drawPage(const Poppler::Document &document, int slideNumber, const QSize &pixelSize, double dotsPerInch,
                const std::atomic<bool> &cancelled)
{
    const std::unique_ptr<Poppler::Page> page(document.page(slideNumber - 1));
    const QSizeF points = page ? page->pageSizeF() : QSizeF();
    if (points.isEmpty())
        return QImage();
    const bool stretched = !(dotsPerInch > 0);
    const QImage rendered = page->renderToImage(stretched ? pixelSize.width() * 72.0 / points.width() : dotsPerInch,
                                                stretched ? pixelSize.height() * 72.0 / points.height() : dotsPerInch,
                                                0, 0, pixelSize.width(), pixelSize.height(), Poppler::Page::Rotate0,
                                                nullptr, nullptr, isCancelledRender,
                                                QVariant::fromValue(reinterpret_cast<quintptr>(&cancelled)));
    if (rendered.isNull() || (rendered.size() == pixelSize && rendered.format() == QImage::Format_RGB32))
        return rendered;
    // Rounding may leave the page a pixel off, and the image may carry alpha: draw it
    // onto white at exactly the size asked for. At a given resolution the page is not
    // scaled again, since resampling text by a fraction of a pixel blurs every edge.
    QImage slide(pixelSize, QImage::Format_RGB32);
    slide.fill(Qt::white);
    QPainter painter(&slide);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretched)
        painter.drawImage(slide.rect(), rendered);
    else
        painter.drawImage(0, 0, rendered);
    painter.end();
    return slide;
}

// Why a conversion that ran gave no PDF: how the converter ended, what it said, and how
// near it came to its memory limit. `folder` is the conversion's own.
QString conversionFailure(KConverterProcess &process, qint64 memoryLimitMb, const QString &deck, const QString &folder)
{
    const QString said = converterMessage(process.readAll());
    const bool crashed = process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0;
    // Under the limit, LibreOffice may also give up without crashing: "source file could
    // not be loaded", exit status 0, after coming near the limit.
    const bool nearLimit = memoryLimitMb > 0 && process.peakMemory() * 2 >= memoryLimitMb * 1024 * 1024;
    const QString limitOption = QLatin1String(KHostSettings::SofficeMemoryLimitMb);
    if (crashed && nearLimit) {
        return QStringLiteral("LibreOffice ran out of its memory limit of %1 MB converting %2")
            .arg(memoryLimitMb)
            .arg(deck);
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == ExecFailedStatus && memoryLimitMb > 0
        && memoryLimitMb < TooLittleToStartMb) {
        // The launcher cannot even start the office process within so small a limit.
        return QStringLiteral("LibreOffice cannot start within its memory limit of %1 MB to convert %2 "
                              "(exit status %3); it needs more than that to start (host option %4)")
            .arg(memoryLimitMb).arg(deck).arg(ExecFailedStatus).arg(limitOption);
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        // After a crash, QProcess gives the signal as the exit code.
        return QStringLiteral("LibreOffice was ended by signal %1 (%2) converting %3%4")
            .arg(process.exitCode())
            .arg(QString::fromLocal8Bit(strsignal(process.exitCode())), deck, said);
    }
    if (process.exitCode() != 0) {
        return QStringLiteral("LibreOffice failed with %1 converting %2%3")
            .arg(describeExitCode(process.exitCode()), deck, said);
    }
    if (nearLimit) {
        return QStringLiteral("LibreOffice gave no PDF for %1%2, most likely for want of memory: it came "
                              "near its limit of %3 MB (host option %4)")
            .arg(deck, said).arg(memoryLimitMb).arg(limitOption);
    }
    return QStringLiteral("LibreOffice gave no PDF for %1%2%3").arg(deck, said, fullFolderNote(folder));
}

} // namespace

KPdfSlideRenderer::KPdfSlideRenderer(const QString &deckPath, int slideCount)
    : KPdfSlideRenderer(deckPath, slideCount, KPdfSource())
{
}

KPdfSlideRenderer::KPdfSlideRenderer(const QString &deckName, int slideCount, KPdfSource source)
    : m_strDeckPath(deckName)
    , m_nSlideCount(slideCount)
    , m_source(std::move(source))
{
    // Poppler prints what it finds wrong in a PDF on its own; the host's log takes it, and
    // the renderer's error tells what that means for the deck.
    static const bool routed = [] {
        Poppler::setDebugErrorFunction([](const QString &message, const QVariant &) { qCWarning(lcRender).noquote() << message; },
                                       QVariant());
        return true;
    }();
    Q_UNUSED(routed)
}

KPdfSlideRenderer::~KPdfSlideRenderer() = default;

QString KPdfSlideRenderer::errorString() const
{
    QMutexLocker locker(&m_mutex);
    return m_strError;
}

QImage KPdfSlideRenderer::renderSlide(int slideNumber, const QSize &pixelSize, double dotsPerInch)
{
    QMutexLocker locker(&m_mutex);
    if (slideNumber < 1 || slideNumber > m_nSlideCount) {
        m_strError = QStringLiteral("slide %1 does not exist, %2 has %3 slides")
                         .arg(slideNumber).arg(QDir::toNativeSeparators(m_strDeckPath)).arg(m_nSlideCount);
        return QImage();
    }
    if (pixelSize.isEmpty()) {
        m_strError = QStringLiteral("cannot draw a slide of %1 x %2 pixels").arg(pixelSize.width()).arg(pixelSize.height());
        return QImage();
    }
    std::unique_ptr<Poppler::Document> document = takeDocument();
    if (!document)
        return QImage();
    locker.unlock();
    const QImage slide = drawPage(*document, slideNumber, pixelSize, dotsPerInch, m_bCancelled);
    locker.relock();
    m_idleDocuments.push_back(std::move(document));
    if (m_bCancelled) {
        m_strError = QStringLiteral("cancelled");
        return QImage();
    }
    if (slide.isNull()) {
        m_strError = QStringLiteral("Poppler could not draw slide %1 of %2")
                         .arg(slideNumber).arg(QDir::toNativeSeparators(m_strDeckPath));
    }
    return slide;
}

QStringList KPdfSlideRenderer::drawnFonts()
{
    QMutexLocker locker(&m_mutex);
    if (m_strPdfPath.isEmpty() || !m_drawnFonts.isEmpty())
        return m_drawnFonts;
    const std::unique_ptr<Poppler::Document> document = loadDocument(m_strPdfPath);
    if (document) {
        for (const Poppler::FontInfo &font : document->fonts()) {
            if (!font.name().isEmpty())
                m_drawnFonts.append(font.name());
        }
    }
    return m_drawnFonts;
}

bool KPdfSlideRenderer::prepare()
{
    // Nothing to draw, and LibreOffice would make a blank page of it.
    if (m_nSlideCount == 0)
        return true;
    QMutexLocker locker(&m_mutex);
    if (openDocument())
        return true;
    m_strError = m_strConversionError;
    return false;
}

void KPdfSlideRenderer::cancel()
{
    m_bCancelled = true;
}

std::unique_ptr<Poppler::Document> KPdfSlideRenderer::takeDocument()
{
    if (!openDocument()) {
        m_strError = m_strConversionError;
        return nullptr;
    }
    std::unique_ptr<Poppler::Document> document;
    if (m_idleDocuments.empty()) {
        document = loadDocument(m_strPdfPath);
    } else {
        document = std::move(m_idleDocuments.back());
        m_idleDocuments.pop_back();
    }
    if (!document)
        m_strError = unreadablePdf(m_strDeckPath, m_pWorkDir->path());
    return document;
}

bool KPdfSlideRenderer::openDocument()
{
    if (m_bCancelled) {
        m_strConversionError = QStringLiteral("cancelled");
        return false;
    }
    if (!m_strPdfPath.isEmpty())
        return true;
    if (!m_strConversionError.isEmpty())
        return false;
    QString pdfPath;
    if (!(m_source ? writeSourcePdf(&pdfPath) : convertDeck(&pdfPath)))
        return false;
    std::unique_ptr<Poppler::Document> document = loadDocument(pdfPath);
    if (!document) {
        m_strConversionError = unreadablePdf(m_strDeckPath, m_pWorkDir->path());
        return false;
    }
    if (document->numPages() != m_nSlideCount) {
        m_strConversionError = QStringLiteral("LibreOffice gave %1 pages for the %2 slides of %3")
                                   .arg(document->numPages()).arg(m_nSlideCount).arg(QDir::toNativeSeparators(m_strDeckPath));
        return false;
    }
    m_strPdfPath = pdfPath;
    m_idleDocuments.push_back(std::move(document));
    return true;
}

bool KPdfSlideRenderer::writeSourcePdf(QString *pdfPath)
{
    m_pWorkDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vantile-slides-XXXXXX"));
    if (!m_pWorkDir->isValid()) {
        m_strConversionError = QStringLiteral("cannot create a folder in the temporary folder %1 to draw %2 (%3)")
                                   .arg(temporaryFolder(), m_strDeckPath, m_pWorkDir->errorString());
        return false;
    }
    const QString path = m_pWorkDir->filePath(QStringLiteral("slides.pdf"));
    QString reason;
    if (!m_source(path, &reason)) {
        m_strConversionError = QStringLiteral("cannot draw %1 (%2)%3").arg(m_strDeckPath, reason, fullFolderNote(m_pWorkDir->path()));
        return false;
    }
    *pdfPath = path;
    return true;
}

bool KPdfSlideRenderer::convertDeck(QString *pdfPath)
{
    qint64 timeoutSeconds = 0;
    qint64 memoryLimitMb = 0;
    if (!KHostSettings::integer(KHostSettings::SofficeTimeoutSeconds, DefaultTimeoutSeconds, 1, MaxTimeoutSeconds,
                                &timeoutSeconds, &m_strConversionError)
        || !KHostSettings::integer(KHostSettings::SofficeMemoryLimitMb, DefaultMemoryLimitMb, 0, MaxMemoryLimitMb,
                                   &memoryLimitMb, &m_strConversionError))
        return false;
    const QString program = KHostSettings::value(KHostSettings::SofficeProgram, QStringLiteral("soffice")).toString();
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) {
        m_strConversionError = QStringLiteral("LibreOffice is not installed (cannot start %1: no such program)").arg(program);
        return false;
    }
    QString copy;
    if (!prepareCopy(&copy))
        return false;
    // A private profile: never the user's own, and never handed over to an instance
    // that is already running.
    const QString profileDir = m_pWorkDir->filePath(QStringLiteral("profile"));
    const QString outputDir = m_pWorkDir->filePath(QStringLiteral("pdf"));
    KConverterProfile profile(executable);
    profile.seed(profileDir);
    KConverterProcess process;
    process.setMemoryLimit(memoryLimitMb * 1024 * 1024);
    if (!runConverter(&process, program, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                          QStringLiteral("-env:UserInstallation=")
                                              + QString::fromLatin1(QUrl::fromLocalFile(profileDir).toEncoded()),
                                          QStringLiteral("--convert-to"), PdfFilter, QStringLiteral("--outdir"),
                                          outputDir, copy},
                      executable, timeoutSeconds))
        return false;
    // LibreOffice exits with 0 for decks it cannot load, so only its output counts. Its
    // PDF takes the deck's name, which may begin with a dot.
    const QStringList pdfs = QDir(outputDir).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden);
    if (pdfs.size() == 1) {
        *pdfPath = QDir(outputDir).filePath(pdfs.first());
        profile.learn(profileDir);
        QDir(profileDir).removeRecursively();
        return true;
    }
    m_strConversionError = conversionFailure(process, memoryLimitMb, QDir::toNativeSeparators(m_strDeckPath),
                                             m_pWorkDir->path());
    return false;
}

bool KPdfSlideRenderer::prepareCopy(QString *copy)
{
    const QString deck = QDir::toNativeSeparators(m_strDeckPath);
    KLeftovers::removeOrphans(QDir::tempPath(), WorkFolderPrefix);
    m_pWorkDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + KLeftovers::ownName(WorkFolderPrefix)
                                                 + QStringLiteral("XXXXXX"));
    if (!m_pWorkDir->isValid()) {
        m_strConversionError = QStringLiteral("cannot create a folder in the temporary folder %1 to convert %2 (%3)")
                                   .arg(temporaryFolder(), deck, m_pWorkDir->errorString());
        return false;
    }
    // LibreOffice's own temporary files go in the same folder, so that they go with it
    // whatever happens. The converter sees only a copy of the deck without its links to
    // the outside.
    const QString temporaryDir = m_pWorkDir->filePath(QStringLiteral("tmp"));
    const QString copyDir = m_pWorkDir->filePath(QStringLiteral("deck"));
    *copy = copyDir + QStringLiteral("/deck.") + deckSuffix(m_strDeckPath);
    QString reason;
    if (!makeFolder(temporaryDir, &reason) || !makeFolder(copyDir, &reason)
        || !copyRegularFile(m_strDeckPath, *copy, &reason)) {
        m_strConversionError = QStringLiteral("cannot copy %1 into the temporary folder %2 (%3)")
                                   .arg(deck, temporaryFolder(), reason);
        return false;
    }
    if (!KDeckSanitizer::removeOutsideLinks(*copy, [this] { return m_bCancelled.load(); }, &reason)) {
        m_strConversionError = m_bCancelled ? QStringLiteral("cancelled")
                                            : QStringLiteral("cannot prepare %1 for LibreOffice (%2)%3")
                                                  .arg(deck, reason, fullFolderNote(m_pWorkDir->path()));
        return false;
    }
    return true;
}

bool KPdfSlideRenderer::runConverter(KConverterProcess *process, const QString &program, const QStringList &arguments,
                                     const QString &executable, qint64 timeoutSeconds)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), m_pWorkDir->filePath(QStringLiteral("tmp")));
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setProcessEnvironment(environment);
    process->startWithoutNetwork(executable, arguments);
    if (!process->waitForStarted()) {
        m_strConversionError = QStringLiteral("LibreOffice is not installed (cannot start %1: %2)")
                                   .arg(program, process->errorString());
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (process->state() != QProcess::NotRunning && !process->waitForFinished(PollMilliseconds)) {
        process->sampleMemory();
        if (m_bCancelled) {
            process->killAll();
            m_strConversionError = QStringLiteral("cancelled");
            return false;
        }
        if (clock.elapsed() >= timeoutSeconds * 1000) {
            process->killAll();
            m_strConversionError = QStringLiteral("LibreOffice timed out after %1 s converting %2")
                                       .arg(timeoutSeconds)
                                       .arg(QDir::toNativeSeparators(m_strDeckPath));
            return false;
        }
    }
    process->killAll(); // whatever it left running
    return true;
}
