// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpdfsliderenderer.h"

#include "kconverterprocess_p.h"

#include <khostsettings.h>

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

#include <poppler-qt5.h>

namespace {

// Draws the slides of a deck by having LibreOffice convert it to a PDF, whose pages Poppler then
// renders. renderSlide() and prepare() both go through openDocument(), which converts the deck on
// first use and afterwards keeps either the open document or the reason it failed. Public calls
// hold the mutex for their whole run, so a second thread waits while a conversion is under way;
// openDocument() and convertDeck() expect it to be held already.
constexpr int DefaultTimeoutSeconds = 180;
// Without ExportHiddenSlides LibreOffice leaves hidden slides out of the PDF; the other
// two keep pictures as they are instead of recompressing them as JPEG at a lower resolution.
const QString PdfFilter = QStringLiteral(
    "pdf:impress_pdf_Export:{\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"},"
    "\"UseLosslessCompression\":{\"type\":\"boolean\",\"value\":\"true\"},"
    "\"ReduceImageResolution\":{\"type\":\"boolean\",\"value\":\"false\"}}");

// LibreOffice's own explanation, such as "Error: source file could not be loaded".
QString converterMessage(const QByteArray &output)
{
    // Only the first line that starts with "Error" is used; without one the result is empty and
    // adds nothing to the message it is appended to.
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("Error"))
            return QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(line.trimmed()));
    }
    return QString();
}

} // namespace

KPdfSlideRenderer::KPdfSlideRenderer(const QString &deckPath, int slideCount)
    : m_strDeckPath(deckPath)
    , m_nSlideCount(slideCount)
{
}

KPdfSlideRenderer::~KPdfSlideRenderer() = default;

// The reason for the latest failure. A later success does not clear it, so it means something only
// right after a call that failed.
QString KPdfSlideRenderer::errorString() const
{
    QMutexLocker locker(&m_mutex);
    return m_strError;
}

QImage KPdfSlideRenderer::renderSlide(int slideNumber, const QSize &pixelSize, double dotsPerInch)
{
    QMutexLocker locker(&m_mutex);
    // Slide numbers start at 1. This and the size are checked before openDocument(), so that a
    // wrong call does not set off a conversion.
    if (slideNumber < 1 || slideNumber > m_nSlideCount) {
        m_strError = QStringLiteral("slide %1 does not exist, %2 has %3 slides")
                         .arg(slideNumber).arg(QDir::toNativeSeparators(m_strDeckPath)).arg(m_nSlideCount);
        return QImage();
    }
    if (pixelSize.isEmpty()) {
        m_strError = QStringLiteral("cannot draw a slide of %1 x %2 pixels").arg(pixelSize.width()).arg(pixelSize.height());
        return QImage();
    }
    if (!openDocument()) {
        // Copied again on each call, because m_strError may by now hold the message of some other
        // failure.
        m_strError = m_strConversionError;
        return QImage();
    }

    // Poppler counts pages from 0 and leaves the page object to the caller to delete.
    const std::unique_ptr<Poppler::Page> page(m_pDocument->page(slideNumber - 1));
    const QSizeF points = page ? page->pageSizeF() : QSizeF();
    QImage rendered;
    // Without a positive resolution the page is stretched to fill the size; written as a negation
    // so that NaN counts as none too.
    const bool stretched = !(dotsPerInch > 0);
    if (!points.isEmpty()) {
        // PDF points are 1/72 inch: 1920 pixels across a page 960 points wide need 1920 * 72 / 960
        // = 144 dots per inch. Width and height are worked out separately, so the proportions may
        // change.
        rendered = page->renderToImage(stretched ? pixelSize.width() * 72.0 / points.width() : dotsPerInch,
                                       stretched ? pixelSize.height() * 72.0 / points.height() : dotsPerInch,
                                       0, 0, pixelSize.width(), pixelSize.height());
    }
    if (rendered.isNull()) {
        m_strError = QStringLiteral("Poppler could not draw slide %1 of %2")
                         .arg(slideNumber).arg(QDir::toNativeSeparators(m_strDeckPath));
        return QImage();
    }
    if (rendered.size() == pixelSize && rendered.format() == QImage::Format_RGB32)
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

// Does the conversion ahead of the first renderSlide(), so that a deck that cannot be converted is
// noticed early.
bool KPdfSlideRenderer::prepare()
{
    QMutexLocker locker(&m_mutex);
    if (openDocument())
        return true;
    m_strError = m_strConversionError;
    return false;
}

bool KPdfSlideRenderer::openDocument()
{
    if (m_pDocument)
        return true;
    // A failure is final for this object: the same deck is not converted again for each slide that
    // is asked for.
    if (!m_strConversionError.isEmpty())
        return false;
    QString pdfPath;
    if (!convertDeck(&pdfPath))
        return false;
    const QString deck = QDir::toNativeSeparators(m_strDeckPath);
    m_pDocument.reset(Poppler::Document::load(pdfPath));
    if (!m_pDocument || m_pDocument->isLocked()) {
        m_pDocument.reset();
        m_strConversionError = QStringLiteral("Poppler cannot read the PDF LibreOffice made of %1").arg(deck);
        return false;
    }
    // Slides are found by page position, so a PDF with a page more or less could show the wrong
    // slide under a number.
    if (m_pDocument->numPages() != m_nSlideCount) {
        m_strConversionError = QStringLiteral("LibreOffice gave %1 pages for the %2 slides of %3")
                                   .arg(m_pDocument->numPages()).arg(m_nSlideCount).arg(deck);
        m_pDocument.reset();
        return false;
    }
    m_pDocument->setRenderHint(Poppler::Document::Antialiasing);
    m_pDocument->setRenderHint(Poppler::Document::TextAntialiasing);
    m_pDocument->setPaperColor(Qt::white);
    return true;
}

bool KPdfSlideRenderer::convertDeck(QString *pdfPath)
{
    const QString deck = QDir::toNativeSeparators(m_strDeckPath);
    // Held as a member because the PDF lies in this folder, which QTemporaryDir deletes when it is
    // destroyed.
    m_pWorkDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vantile-slides-XXXXXX"));
    if (!m_pWorkDir->isValid()) {
        m_strConversionError = QStringLiteral("cannot create a temporary folder to convert %1 (%2)")
                                   .arg(deck, m_pWorkDir->errorString());
        return false;
    }
    // A private profile: never the user's own, and never handed over to an instance
    // that is already running.
    const QString profileDir = m_pWorkDir->filePath(QStringLiteral("profile"));
    const QString outputDir = m_pWorkDir->filePath(QStringLiteral("pdf"));
    const QString program = KHostSettings::value(KHostSettings::SofficeProgram, QStringLiteral("soffice")).toString();
    int timeoutSeconds = KHostSettings::value(KHostSettings::SofficeTimeoutSeconds, DefaultTimeoutSeconds).toInt();
    // A setting that is not a number arrives here as 0 and gets the default as well.
    if (timeoutSeconds <= 0)
        timeoutSeconds = DefaultTimeoutSeconds;

    KConverterProcess process;
    // Error output has to be in the same stream, since converterMessage() searches what readAll()
    // returns.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                            QStringLiteral("-env:UserInstallation=")
                                + QString::fromLatin1(QUrl::fromLocalFile(profileDir).toEncoded()),
                            QStringLiteral("--convert-to"), PdfFilter, QStringLiteral("--outdir"), outputDir,
                            QFileInfo(m_strDeckPath).absoluteFilePath()});
    if (!process.waitForStarted()) {
        m_strConversionError = QStringLiteral("LibreOffice is not installed (cannot start %1: %2)")
                                   .arg(program, process.errorString());
        return false;
    }
    if (!process.waitForFinished(timeoutSeconds * 1000)) {
        // Must come before the return, so that the converter does not go on working in a folder
        // that is to be deleted.
        process.killAll();
        m_strConversionError = QStringLiteral("LibreOffice timed out after %1 s converting %2").arg(timeoutSeconds).arg(deck);
        return false;
    }
    // LibreOffice exits with 0 for decks it cannot load, so only its output counts.
    const QStringList pdfs = QDir(outputDir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    if (pdfs.size() != 1) {
        m_strConversionError = QStringLiteral("LibreOffice gave no PDF for %1%2").arg(deck, converterMessage(process.readAll()));
        return false;
    }
    *pdfPath = QDir(outputDir).filePath(pdfs.first());
    // The profile has served its purpose once the PDF exists; the PDF is in a sibling folder and
    // stays.
    QDir(profileDir).removeRecursively();
    return true;
}
