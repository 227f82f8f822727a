// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpresssliderenderer.h"

#include "kunostring.h"

#include <khostdocument.h>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/drawing/GraphicExportFilter.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XComponent.hpp>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

using rtl::OUString;

using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace {

// The longer side of a preview picture: a dialog's thumbnail at twice the usual density.
constexpr int PreviewSidePixels = 660;

// Each name goes through createFromAscii, so it has to be plain ASCII. The arrays built from these
// values are later wrapped in a Sequence with their length written by hand, so adding an entry
// means raising that number too.
css::beans::PropertyValue property(const char *name, const css::uno::Any &value)
{
    css::beans::PropertyValue property;
    property.Name = OUString::createFromAscii(name);
    property.Value = value;
    return property;
}

OUString fileUrl(const QString &path)
{
    return toOUString(QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()));
}

// The live document as PDF, hidden slides included, without changing where it is saved
// or whether it counts as modified.
bool writePdf(const Reference<css::frame::XModel> &model, const QString &pdfPath, QString *errorMessage)
{
    const Reference<css::frame::XStorable> storable(model, UNO_QUERY);
    if (!storable.is()) {
        *errorMessage = QStringLiteral("the document cannot be exported");
        return false;
    }
    // The same export as a conversion of a deck file: hidden slides kept, pictures as they are.
    const css::beans::PropertyValue filterData[] = {
        property("ExportHiddenSlides", css::uno::Any(true)),
        property("UseLosslessCompression", css::uno::Any(true)),
        property("ReduceImageResolution", css::uno::Any(false)),
    };
    const css::beans::PropertyValue arguments[] = {
        property("FilterName", css::uno::Any(OUString("impress_pdf_Export"))),
        property("FilterData", css::uno::Any(css::uno::Sequence<css::beans::PropertyValue>(filterData, 3))),
    };
    try {
        // storeToURL writes a copy and leaves the document's own address alone, where storeAsURL
        // would move the user's open document to the PDF.
        storable->storeToURL(fileUrl(pdfPath), css::uno::Sequence<css::beans::PropertyValue>(arguments, 2));
    } catch (const css::uno::Exception &exception) {
        *errorMessage = QStringLiteral("LibreOffice could not export it as PDF: %1").arg(toQString(exception.Message));
        return false;
    }
    // An export can end without an exception and still leave nothing. QFileInfo gives size 0 for a
    // missing file as well as an empty one, so this one test covers both.
    if (QFileInfo(pdfPath).size() <= 0) {
        *errorMessage = QStringLiteral("LibreOffice gave no PDF of it");
        return false;
    }
    return true;
}

// The largest size within PreviewSidePixels on its longer side with the shape of pixelSize,
// and never larger than it.
QSize previewSize(const QSize &pixelSize)
{
    // A slide of 1920x1080 comes out as 660x371, while 600x400 is returned unchanged. Without the
    // first case scaled() would enlarge small requests, since it fills the box in either
    // direction.
    return pixelSize.width() <= PreviewSidePixels
                   && pixelSize.height() <= PreviewSidePixels
               ? pixelSize
               : pixelSize.scaled(PreviewSidePixels, PreviewSidePixels,
                                  Qt::KeepAspectRatio);
}

} // namespace

// The lambda holds its own reference to the model, so the export does not depend on this object's
// members or on the order they are initialised in. isBuilding must hold a callable, because
// renderSlide calls it without a test.
KImpressSlideRenderer::KImpressSlideRenderer(const Reference<css::uno::XComponentContext> &context,
                                             const Reference<css::frame::XModel> &model, const QString &name,
                                             const KPptxDeck &deck, std::function<bool()> isBuilding)
    : m_xContext(context)
    , m_xModel(model)
    , m_isBuilding(std::move(isBuilding))
    , m_deck(name, deck, [model](const QString &pdfPath, QString *reason) { return writePdf(model, pdfPath, reason); })
{
}

QImage KImpressSlideRenderer::renderSlide(const KHostDocument &document, const KHostSlide &slide,
                                          const QSize &pixelSize, double dotsPerInch)
{
    // Asked once and kept, so that the way the slide is drawn and the failure noted below agree
    // even if the answer changes during drawing.
    const bool preview = !m_isBuilding();
    QImage image = preview ? renderPreviewPicture(slide.nSourceNumber, pixelSize)
                           : m_deck.renderSlide(document, slide, pixelSize, dotsPerInch);
    // Only a failure moves the flag; a picture that succeeds leaves the previous error in place.
    // errorString therefore has meaning only after a null image.
    if (image.isNull())
        m_bPreviewFailedLast = preview;
    return image;
}

QImage KImpressSlideRenderer::renderPreviewPicture(int slideNumber, const QSize &pixelSize)
{
    // The object deletes its file when it goes out of scope, on the early returns too. The name
    // keeps its .png ending because only the X's are replaced.
    QTemporaryFile picture(QDir(QDir::tempPath()).filePath(QStringLiteral("vantile-preview-XXXXXX.png")));
    if (!picture.open()) {
        m_strPreviewError = QStringLiteral("cannot create a file for its picture: %1").arg(picture.errorString());
        return QImage();
    }
    // Opening was needed only to reserve a unique name. Closing keeps the file and its name but
    // lets go of the handle, so LibreOffice can write to the same path.
    picture.close();
    const QSize size = previewSize(pixelSize);
    const css::beans::PropertyValue filterData[] = {
        property("PixelWidth", css::uno::Any(sal_Int32(size.width()))),
        property("PixelHeight", css::uno::Any(sal_Int32(size.height()))),
    };
    const css::beans::PropertyValue descriptor[] = {
        property("URL", css::uno::Any(fileUrl(picture.fileName()))),
        property("MediaType", css::uno::Any(OUString("image/png"))),
        property("FilterData", css::uno::Any(css::uno::Sequence<css::beans::PropertyValue>(filterData, 2))),
    };
    try {
        const Reference<css::drawing::XDrawPagesSupplier> supplier(m_xModel, UNO_QUERY);
        const Reference<css::drawing::XDrawPages> pages = supplier.is() ? supplier->getDrawPages() : nullptr;
        // The document is live, so pages may have been removed since the slide list was read.
        // Numbers start at 1 and UNO's index at 0: with ten pages, 1 to 10 pass and become 0 to 9.
        if (!pages.is() || slideNumber < 1 || slideNumber > pages->getCount()) {
            m_strPreviewError = QStringLiteral("the document has no slide %1 now").arg(slideNumber);
            return QImage();
        }
        const Reference<css::drawing::XGraphicExportFilter> filter = css::drawing::GraphicExportFilter::create(m_xContext);
        // The filter must know its page before filter() runs. UNO_QUERY_THROW turns a page without
        // XComponent into an exception, which the catch below reports like any other failure.
        filter->setSourceDocument(
            Reference<css::lang::XComponent>(pages->getByIndex(slideNumber - 1), css::uno::UNO_QUERY_THROW));
        // Failure comes in two ways, a false result here or an exception, and both must leave a
        // message because the caller sees only a null image.
        if (!filter->filter(css::uno::Sequence<css::beans::PropertyValue>(descriptor, 3))) {
            m_strPreviewError = QStringLiteral("LibreOffice could not draw slide %1").arg(slideNumber);
            return QImage();
        }
    } catch (const css::uno::Exception &exception) {
        m_strPreviewError = QStringLiteral("LibreOffice could not draw slide %1: %2")
                                .arg(slideNumber)
                                .arg(toQString(exception.Message));
        return QImage();
    }
    // The constructor reads the whole picture into memory, so the image outlives the temporary
    // file removed on return.
    QImage image(picture.fileName());
    if (image.isNull())
        m_strPreviewError = QStringLiteral("LibreOffice gave no picture of slide %1").arg(slideNumber);
    return image;
}

// The two ways of drawing keep separate messages, and the flag set in renderSlide picks the one
// that belongs to the latest failure.
QString KImpressSlideRenderer::errorString() const
{
    return m_bPreviewFailedLast ? m_strPreviewError : m_deck.errorString();
}

// Unlike renderSlide this does not ask m_isBuilding, so the content comes from m_deck even while
// pictures are drawn as previews.
bool KImpressSlideRenderer::readDrawnContent(const KHostSlide &slide, KPdfPageContent *content)
{
    return m_deck.readDrawnContent(slide, content);
}

bool KImpressSlideRenderer::prepare()
{
    return m_deck.prepare();
}

bool KImpressSlideRenderer::isReady(const KHostSlide &slide, int waitMs) const
{
    return m_deck.isReady(slide, waitMs);
}

void KImpressSlideRenderer::cancel()
{
    m_deck.cancel();
}

// Previews bypass m_deck, so nothing that happens in renderPreviewPicture adds to this report.
QStringList KImpressSlideRenderer::lossReport()
{
    return m_deck.lossReport();
}
