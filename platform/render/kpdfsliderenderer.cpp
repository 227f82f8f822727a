// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpdfsliderenderer.h"

#include "kpdfpagecontent.h"

#include "kconverterfailure_p.h"
#include "kconverterlistener_p.h"
#include "kconverterprocess_p.h"
#include "kconverterprofile_p.h"
#include "kconverterservice_p.h"
#include "kpopplerthreads_p.h"
#include "krenderlog_p.h"

#include <kconverterdeckparts.h>
#include <kdecksanitizer.h>
#include <khostsettings.h>
#include <kleftovers.h>
#include <kprivatefolder.h>
#include <kregularfile.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>

#include <poppler-qt5.h>

#include <algorithm>
#include <cerrno>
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
// How often a running conversion is checked for a cancel, its time and its memory.
constexpr int PollMilliseconds = 50;
// Without ExportHiddenSlides LibreOffice leaves hidden slides out of the PDF; the other
// two keep pictures as they are instead of recompressing them as JPEG at a lower resolution.
const QString PdfFilter = QStringLiteral(
    "pdf:impress_pdf_Export:{\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"},"
    "\"UseLosslessCompression\":{\"type\":\"boolean\",\"value\":\"true\"},"
    "\"ReduceImageResolution\":{\"type\":\"boolean\",\"value\":\"false\"}}");

// A private folder of this run's own in the temporary folder, once what runs that ended
// outright left there is gone.
std::unique_ptr<KPrivateFolder> ownWorkFolder()
{
    KLeftovers::removeOrphans(QDir::tempPath(), WorkFolderPrefix);
    return std::make_unique<KPrivateFolder>(QDir::tempPath(), WorkFolderPrefix);
}

QString temporaryFolder()
{
    return QDir::toNativeSeparators(QDir::tempPath());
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

// "; its parts docProps/core.xml, ppt/slides/slide3.xml are damaged XML", when the copy
// LibreOffice failed on still has such parts, which may be what it could not take.
QString damagedPartsNote(const QString &copy)
{
    const QStringList damaged = KDeckSanitizer::partsThatDoNotParse(copy);
    if (damaged.isEmpty())
        return QString();
    return (damaged.size() == 1 ? QStringLiteral("; its part %1 is damaged XML") : QStringLiteral("; its parts %1 are damaged XML"))
        .arg(damaged.join(QStringLiteral(", ")));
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

// Page `page` (from 0) as an opaque image of exactly pixelSize; null when Poppler cannot
// draw it or `cancelled` is set meanwhile.
QImage drawPage(const Poppler::Document &document, int page, const QSize &pixelSize, double dotsPerInch,
                const std::atomic<bool> &cancelled)
{
    const std::unique_ptr<Poppler::Page> drawn(document.page(page));
    const QSizeF points = drawn ? drawn->pageSizeF() : QSizeF();
    if (points.isEmpty())
        return QImage();
    const bool stretched = !(dotsPerInch > 0);
    KPopplerThreads::prepare();
    const QImage rendered = drawn->renderToImage(stretched ? pixelSize.width() * 72.0 / points.width() : dotsPerInch,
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

// What the call that converts keeps from one part of the deck to the next.
struct KPdfSlideRenderer::KConversion
{
    explicit KConversion(const QString &program)
        : executable(program)
        , profile(program)
        , bKeptRunning(KConverterService::canKeepRunning(program))
    {
    }

    const QString executable;
    KConverterProfile profile;
    // Whether the deck goes to the LibreOffice kept running for every deck, rather than
    // to one of its own with a profile of its own.
    const bool bKeptRunning;
    KConverterDeckParts parts;
    QString strCopy;
    QString strProgram; // as the host option names it
    qint64 nTimeoutSeconds = 0;
    qint64 nMemoryLimitMb = 0;
    // What the parts converted so far took, counted against the one time limit of the deck.
    qint64 nConvertingMs = 0;
};

KPdfSlideRenderer::~KPdfSlideRenderer() = default;

void KPdfSlideRenderer::startConverterInBackground()
{
    qint64 memoryLimitMb = 0;
    QString ignored; // a bad option is told by the conversion that needs it
    const QString executable = QStandardPaths::findExecutable(
        KHostSettings::value(KHostSettings::SofficeProgram, QStringLiteral("soffice")).toString());
    if (!executable.isEmpty()
        && KHostSettings::integer(KHostSettings::SofficeMemoryLimitMb, DefaultMemoryLimitMb, 0, MaxMemoryLimitMb,
                                  &memoryLimitMb, &ignored))
        KConverterService::instance().startInBackground(executable, memoryLimitMb);
}

QString KPdfSlideRenderer::converterFilter()
{
    return PdfFilter;
}

QString KPdfSlideRenderer::errorString() const
{
    QMutexLocker locker(&m_mutex);
    return m_strError;
}

QImage KPdfSlideRenderer::renderSlide(int slideNumber, const QSize &pixelSize, double dotsPerInch)
{
    QMutexLocker locker(&m_mutex);
    if (!hasSlide(slideNumber))
        return QImage();
    if (pixelSize.isEmpty()) {
        m_strError = QStringLiteral("cannot draw a slide of %1 x %2 pixels").arg(pixelSize.width()).arg(pixelSize.height());
        return QImage();
    }
    QImage slide;
    const auto draw = [&](const Poppler::Document &document, int page) {
        slide = drawPage(document, page, pixelSize, dotsPerInch, m_bCancelled);
    };
    if (!useConvertedPage(slideNumber, &locker, draw))
        return QImage();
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

bool KPdfSlideRenderer::readSlideContent(int slideNumber, KPdfPageContent *content)
{
    QMutexLocker locker(&m_mutex);
    if (!hasSlide(slideNumber))
        return false;
    bool read = false;
    const auto readPage = [&](const Poppler::Document &document, int page) {
        const std::unique_ptr<Poppler::Page> drawn(document.page(page));
        // Reading a page's text builds a drawing state as drawing it does.
        KPopplerThreads::prepare();
        read = drawn != nullptr;
        if (!read)
            return;
        *content = KPdfPageContent::read(*drawn);
        // A part's PDF numbers its pages from the part's first slide.
        for (KPdfLinkArea &link : content->links) {
            if (link.target == KPdfLinkArea::Page && link.nPage >= 1)
                link.nPage += slideNumber - page - 1;
        }
    };
    if (!useConvertedPage(slideNumber, &locker, readPage))
        return false;
    if (!read) {
        m_strError = QStringLiteral("Poppler could not read slide %1 of %2")
                         .arg(slideNumber).arg(QDir::toNativeSeparators(m_strDeckPath));
    }
    return read;
}

bool KPdfSlideRenderer::hasSlide(int slideNumber)
{
    if (slideNumber >= 1 && slideNumber <= m_nSlideCount)
        return true;
    m_strError = QStringLiteral("slide %1 does not exist, %2 has %3 slides")
                     .arg(slideNumber).arg(QDir::toNativeSeparators(m_strDeckPath)).arg(m_nSlideCount);
    return false;
}

bool KPdfSlideRenderer::useConvertedPage(int slideNumber, QMutexLocker *locker,
                                         const std::function<void(const Poppler::Document &, int)> &use)
{
    if (!convertedThrough(slideNumber, locker)) {
        m_strError = m_strConversionError;
        return false;
    }
    KConvertedPart &part = partOf(slideNumber);
    const int partIndex = int(&part - m_parts.data());
    leavePartsBefore(partIndex);
    std::unique_ptr<Poppler::Document> document = takeDocument(&part);
    if (!document)
        return false;
    const int page = slideNumber - part.nFirstSlide;
    const int round = m_nConversionRound;
    locker->unlock();
    use(*document, page);
    locker->relock();
    // A document of a conversion given up meanwhile goes with it, and so does one of a part
    // drawing has left that keeps one already.
    if (round != m_nConversionRound)
        return true;
    std::vector<std::unique_ptr<Poppler::Document>> &idle = m_parts[size_t(partIndex)].idleDocuments;
    if (partIndex >= m_nDrawingPart || idle.empty())
        idle.push_back(std::move(document));
    return true;
}

QStringList KPdfSlideRenderer::drawnFonts()
{
    QMutexLocker locker(&m_mutex);
    if (convertedSlides() < m_nSlideCount || !m_drawnFonts.isEmpty())
        return m_drawnFonts;
    for (const KConvertedPart &part : m_parts) {
        const std::unique_ptr<Poppler::Document> document = loadDocument(part.strPdfPath);
        if (!document)
            continue;
        for (const Poppler::FontInfo &font : document->fonts()) {
            if (!font.name().isEmpty() && !m_drawnFonts.contains(font.name()))
                m_drawnFonts.append(font.name());
        }
    }
    return m_drawnFonts;
}

bool KPdfSlideRenderer::prepare()
{
    return prepareThrough(m_nSlideCount);
}

bool KPdfSlideRenderer::prepareThrough(int slideNumber)
{
    // Nothing to draw, and LibreOffice would make a blank page of it.
    if (m_nSlideCount == 0)
        return true;
    QMutexLocker locker(&m_mutex);
    if (convertedThrough(qBound(1, slideNumber, m_nSlideCount), &locker))
        return true;
    m_strError = m_strConversionError;
    return false;
}

bool KPdfSlideRenderer::waitForSlide(int slideNumber, int waitMs) const
{
    QMutexLocker locker(&m_mutex);
    QDeadlineTimer deadline(qMax(0, waitMs));
    // Once converted again, a part is converted by the call that needs it, not in the
    // background: only a conversion under way is waited for.
    while (convertedSlides() < slideNumber && m_strConversionError.isEmpty() && !m_bCancelled
           && (m_bConverting || m_nConversionRound == 0)) {
        if (!m_partConverted.wait(&m_mutex, deadline))
            return false;
    }
    return true;
}

void KPdfSlideRenderer::cancel()
{
    m_bCancelled = true;
}

int KPdfSlideRenderer::convertedSlides() const
{
    return m_parts.empty() ? 0 : m_parts.back().nFirstSlide + m_parts.back().nSlideCount - 1;
}

KPdfSlideRenderer::KConvertedPart &KPdfSlideRenderer::partOf(int slideNumber)
{
    const auto after = std::upper_bound(m_parts.begin(), m_parts.end(), slideNumber,
                                        [](int number, const KConvertedPart &part) { return number < part.nFirstSlide; });
    return *(after - 1);
}

void KPdfSlideRenderer::leavePartsBefore(int part)
{
    if (part <= m_nDrawingPart)
        return;
    for (int left = m_nDrawingPart; left < part; ++left) {
        std::vector<std::unique_ptr<Poppler::Document>> &idle = m_parts[size_t(left)].idleDocuments;
        if (idle.size() > 1)
            idle.resize(1);
    }
    m_nDrawingPart = part;
}

std::unique_ptr<Poppler::Document> KPdfSlideRenderer::takeDocument(KConvertedPart *part)
{
    std::unique_ptr<Poppler::Document> document;
    if (part->idleDocuments.empty()) {
        document = loadDocument(part->strPdfPath);
    } else {
        document = std::move(part->idleDocuments.back());
        part->idleDocuments.pop_back();
    }
    if (!document)
        m_strError = unreadablePdf(m_strDeckPath, m_pWorkDir->path());
    return document;
}

bool KPdfSlideRenderer::convertThrough(int slideNumber, QMutexLocker *locker)
{
    while (true) {
        if (m_bCancelled) {
            m_strConversionError = QStringLiteral("cancelled");
            return false;
        }
        if (convertedSlides() >= slideNumber)
            return true;
        if (!m_strConversionError.isEmpty())
            return false;
        // One part at a time, by whichever call needs it first; the others wait, and see
        // a cancel meanwhile.
        if (m_bConverting) {
            m_partConverted.wait(&m_mutex, PollMilliseconds);
            continue;
        }
        m_bConverting = true;
        const int part = int(m_parts.size());
        locker->unlock();
        KConvertedPart converted;
        QString error;
        const bool done = convertPart(part, &converted, &error);
        locker->relock();
        m_bConverting = false;
        if (done)
            m_parts.push_back(std::move(converted));
        else
            m_strConversionError = error;
        m_partConverted.wakeAll();
    }
}

bool KPdfSlideRenderer::convertedThrough(int slideNumber, QMutexLocker *locker)
{
    return convertThrough(slideNumber, locker) && (!isConversionGone(slideNumber) || convertAgain(slideNumber, locker));
}

bool KPdfSlideRenderer::isConversionGone(int slideNumber)
{
    return !m_source && !QFileInfo::exists(partOf(slideNumber).strPdfPath);
}

bool KPdfSlideRenderer::convertAgain(int slideNumber, QMutexLocker *locker)
{
    // Another call may be converting it again already.
    while (m_bConverting)
        m_partConverted.wait(&m_mutex, PollMilliseconds);
    if (!m_strConversionError.isEmpty())
        return false;
    // Started again by another call, which converted less of the deck than this one needs.
    if (convertedSlides() < slideNumber)
        return convertThrough(slideNumber, locker);
    if (!isConversionGone(slideNumber))
        return true;
    qCInfo(lcRender, "The conversion of %s is gone (%s); converting it again", qPrintable(m_strDeckPath),
           qPrintable(QDir::toNativeSeparators(partOf(slideNumber).strPdfPath)));
    m_parts.clear();
    m_nDrawingPart = 0;
    m_pConversion.reset();
    m_pWorkDir.reset();
    m_drawnFonts.clear();
    ++m_nConversionRound;
    return convertThrough(slideNumber, locker);
}

bool KPdfSlideRenderer::convertPart(int part, KConvertedPart *converted, QString *error)
{
    const QString deck = QDir::toNativeSeparators(m_strDeckPath);
    converted->nFirstSlide = 1;
    converted->nSlideCount = m_nSlideCount;
    if (m_source) {
        if (!writeSourcePdf(&converted->strPdfPath, error))
            return false;
    } else {
        if (part == 0 && !startConversion(error))
            return false;
        const KConverterDeckParts &parts = m_pConversion->parts;
        converted->nFirstSlide = parts.firstSlide(part);
        converted->nSlideCount = parts.slideCount(part);
        QString deckCopy = m_pConversion->strCopy;
        QString outputDir = m_pWorkDir->filePath(QStringLiteral("pdf"));
        QString reason;
        if (parts.count() > 1) {
            // Each part's PDF takes its package's name, in a folder of its own.
            deckCopy = QFileInfo(deckCopy).dir().filePath(QStringLiteral("part-%1.%2").arg(part + 1).arg(QFileInfo(deckCopy).suffix()));
            outputDir += QStringLiteral("-%1").arg(part + 1);
            if (!parts.write(part, deckCopy, &reason)) {
                QFile::remove(deckCopy);
                *error = QStringLiteral("cannot prepare %1 for LibreOffice (%2)%3")
                             .arg(deck, reason, fullFolderNote(m_pWorkDir->path()));
                return false;
            }
        }
        const bool ran = runConverter(deckCopy, outputDir, &converted->strPdfPath, error);
        if (parts.count() > 1)
            QFile::remove(deckCopy);
        if (!ran) {
            if (!m_bCancelled)
                *error += damagedPartsNote(m_pConversion->strCopy);
            return false;
        }
        // The profile serves every part, and is learnt from once the last is done.
        if (part + 1 == parts.count()) {
            const QString profileDir = m_pWorkDir->filePath(QStringLiteral("profile"));
            m_pConversion->profile.learn(profileDir);
            QDir(profileDir).removeRecursively();
        }
    }
    std::unique_ptr<Poppler::Document> document = loadDocument(converted->strPdfPath);
    if (!document) {
        *error = unreadablePdf(m_strDeckPath, m_pWorkDir->path());
        return false;
    }
    if (document->numPages() != converted->nSlideCount) {
        *error = converted->nSlideCount == m_nSlideCount
                     ? QStringLiteral("LibreOffice gave %1 pages for the %2 slides of %3")
                           .arg(document->numPages()).arg(m_nSlideCount).arg(deck)
                     : QStringLiteral("LibreOffice gave %1 pages for the %2 slides from slide %3 of %4")
                           .arg(document->numPages()).arg(converted->nSlideCount).arg(converted->nFirstSlide).arg(deck);
        return false;
    }
    converted->idleDocuments.push_back(std::move(document));
    return true;
}

bool KPdfSlideRenderer::writeSourcePdf(QString *pdfPath, QString *error)
{
    m_pWorkDir = ownWorkFolder();
    if (!m_pWorkDir->isValid()) {
        *error = QStringLiteral("cannot create a folder in the temporary folder %1 to draw %2 (%3)")
                     .arg(temporaryFolder(), m_strDeckPath, m_pWorkDir->errorString());
        return false;
    }
    const QString path = m_pWorkDir->filePath(QStringLiteral("slides.pdf"));
    QString reason;
    if (!m_source(path, &reason)) {
        *error = QStringLiteral("cannot draw %1 (%2)%3").arg(m_strDeckPath, reason, fullFolderNote(m_pWorkDir->path()));
        return false;
    }
    *pdfPath = path;
    return true;
}

bool KPdfSlideRenderer::startConversion(QString *error)
{
    const QString deck = QDir::toNativeSeparators(m_strDeckPath);
    qint64 timeoutSeconds = 0;
    qint64 memoryLimitMb = 0;
    if (!KHostSettings::integer(KHostSettings::SofficeTimeoutSeconds, DefaultTimeoutSeconds, 1, MaxTimeoutSeconds,
                                &timeoutSeconds, error)
        || !KHostSettings::integer(KHostSettings::SofficeMemoryLimitMb, DefaultMemoryLimitMb, 0, MaxMemoryLimitMb,
                                   &memoryLimitMb, error))
        return false;
    const QString program = KHostSettings::value(KHostSettings::SofficeProgram, QStringLiteral("soffice")).toString();
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) {
        *error = QStringLiteral("LibreOffice is not installed (cannot start %1: no such program)").arg(program);
        return false;
    }
    // Also what a LibreOffice kept running by a run killed outright left, whichever way
    // this run converts.
    KConverterListener::removeOrphans();
    m_pWorkDir = ownWorkFolder();
    if (!m_pWorkDir->isValid()) {
        *error = QStringLiteral("cannot create a folder in the temporary folder %1 to convert %2 (%3)")
                     .arg(temporaryFolder(), deck, m_pWorkDir->errorString());
        return false;
    }
    // A private profile: never the user's own, and never handed over to an instance
    // that is already running. LibreOffice's own temporary files go in the same folder,
    // so that they go with it whatever happens.
    const QString profileDir = m_pWorkDir->filePath(QStringLiteral("profile"));
    const QString temporaryDir = m_pWorkDir->filePath(QStringLiteral("tmp"));
    // The converter sees only a copy of the deck without its links to the outside.
    const QString copyDir = m_pWorkDir->filePath(QStringLiteral("deck"));
    const QString copy = copyDir + QStringLiteral("/deck.") + deckSuffix(m_strDeckPath);
    QString reason;
    if (!makeFolder(temporaryDir, &reason) || !makeFolder(copyDir, &reason)
        || !copyRegularFile(m_strDeckPath, copy, &reason)) {
        *error = QStringLiteral("cannot copy %1 into the temporary folder %2 (%3)")
                     .arg(deck, temporaryFolder(), reason);
        return false;
    }
    const auto isCancelled = [this] { return m_bCancelled.load(); };
    m_pConversion = std::make_unique<KConversion>(executable);
    if (!KDeckSanitizer::prepareForConverter(copy, isCancelled, &reason)
        || !m_pConversion->parts.read(copy, m_nSlideCount, isCancelled, &reason)) {
        *error = m_bCancelled ? QStringLiteral("cancelled")
                              : QStringLiteral("cannot prepare %1 for LibreOffice (%2)%3")
                                    .arg(deck, reason, fullFolderNote(m_pWorkDir->path()));
        return false;
    }
    m_pConversion->strCopy = copy;
    m_pConversion->strProgram = program;
    m_pConversion->nTimeoutSeconds = timeoutSeconds;
    m_pConversion->nMemoryLimitMb = memoryLimitMb;
    if (!m_pConversion->bKeptRunning) {
        m_pConversion->profile.seed(profileDir);
        m_pWorkDir->recordConverter(executable);
    }
    return true;
}

bool KPdfSlideRenderer::runConverter(const QString &deckCopy, const QString &outputDir, QString *pdfPath,
                                     QString *error)
{
    // One time limit for the whole deck, however many parts it is converted in; the
    // drawing between parts does not count.
    const qint64 limitMs = m_pConversion->nTimeoutSeconds * 1000 - m_pConversion->nConvertingMs;
    qint64 workedMs = 0;
    const bool converted = m_pConversion->bKeptRunning ? runKeptConverter(deckCopy, outputDir, limitMs, pdfPath, &workedMs, error)
                                                       : runOwnConverter(deckCopy, outputDir, limitMs, pdfPath, &workedMs, error);
    m_pConversion->nConvertingMs += workedMs;
    return converted;
}

bool KPdfSlideRenderer::runKeptConverter(const QString &deckCopy, const QString &outputDir, qint64 limitMs,
                                         QString *pdfPath, qint64 *workedMs, QString *error)
{
    const QString deck = QDir::toNativeSeparators(m_strDeckPath);
    KConversionRequest request;
    request.strExecutable = m_pConversion->executable;
    request.strDeckCopy = deckCopy;
    // Named as the command-line conversion names it, after the package.
    request.strPdfPath = outputDir + QLatin1Char('/') + QFileInfo(deckCopy).completeBaseName() + QStringLiteral(".pdf");
    request.strDeckName = deck;
    request.nTimeoutSeconds = m_pConversion->nTimeoutSeconds;
    request.nRemainingMs = limitMs;
    request.nMemoryLimitMb = m_pConversion->nMemoryLimitMb;
    request.pCancelled = &m_bCancelled;
    QString reason;
    if (!makeFolder(outputDir, &reason)) {
        *error = QStringLiteral("cannot create a folder in the temporary folder %1 to convert %2 (%3)")
                     .arg(temporaryFolder(), deck, reason);
        return false;
    }
    // What it took once its turn came: waiting for another deck's does not count.
    if (!KConverterService::instance().convert(request, workedMs, error))
        return false;
    *pdfPath = request.strPdfPath;
    return true;
}

bool KPdfSlideRenderer::runOwnConverter(const QString &deckCopy, const QString &outputDir, qint64 limitMs,
                                        QString *pdfPath, qint64 *workedMs, QString *error)
{
    const QString deck = QDir::toNativeSeparators(m_strDeckPath);
    const QString profileDir = m_pWorkDir->filePath(QStringLiteral("profile"));
    const QString temporaryDir = m_pWorkDir->filePath(QStringLiteral("tmp"));
    const qint64 memoryLimitMb = m_pConversion->nMemoryLimitMb;
    QElapsedTimer clock;
    clock.start();
    const auto countTime = qScopeGuard([workedMs, &clock] { *workedMs = clock.elapsed(); });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryDir);

    KConverterProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.setMemoryLimit(memoryLimitMb * 1024 * 1024);
    process.startWithoutNetwork(m_pConversion->executable,
                                {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                 QStringLiteral("-env:UserInstallation=")
                                     + QString::fromLatin1(QUrl::fromLocalFile(profileDir).toEncoded()),
                                 QStringLiteral("--convert-to"), PdfFilter, QStringLiteral("--outdir"), outputDir, deckCopy});
    if (!process.waitForStarted()) {
        *error = QStringLiteral("LibreOffice is not installed (cannot start %1: %2)")
                     .arg(m_pConversion->strProgram, process.errorString());
        return false;
    }
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(PollMilliseconds)) {
        process.sampleMemory();
        if (m_bCancelled) {
            process.killAll();
            *error = QStringLiteral("cancelled");
            return false;
        }
        if (clock.elapsed() >= limitMs) {
            process.killAll();
            *error = QStringLiteral("LibreOffice timed out after %1 s converting %2").arg(m_pConversion->nTimeoutSeconds).arg(deck);
            return false;
        }
    }
    process.killAll(); // whatever it left running
    // LibreOffice exits with 0 for decks it cannot load, so only its output counts. Its
    // PDF takes the deck's name, which may begin with a dot.
    const QStringList pdfs = QDir(outputDir).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden);
    if (pdfs.size() == 1) {
        *pdfPath = QDir(outputDir).filePath(pdfs.first());
        return true;
    }
    *error = conversionFailure(KConverterEnd{process.exitStatus(), process.exitCode(), converterMessage(process.readAll()),
                                             process.peakMemory()},
                               memoryLimitMb, deck, m_pWorkDir->path());
    return false;
}
