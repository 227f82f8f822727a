// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpressdeck.h"

#include "kimpressfonts.h"
#include "kimpressshowstate.h"
#include "kimpresssliderenderer.h"
#include "kunolength.h"
#include "kunostring.h"

#include <khostdocument.h>
#include <kpptxreader.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/presentation/XPresentationPage.hpp>
#include <com/sun/star/text/XText.hpp>

#include <QUrl>

using rtl::OUString;

using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace {

// Looks through the shapes of the slide's notes page for the one that holds the notes. A slide
// without a notes page, or a page without such a shape, gives an empty string.
QString notesOf(const Reference<css::drawing::XDrawPage> &slide)
{
    const Reference<css::presentation::XPresentationPage> presentationPage(slide, UNO_QUERY);
    const Reference<css::drawing::XDrawPage> notes = presentationPage.is() ? presentationPage->getNotesPage() : nullptr;
    if (!notes.is())
        return QString();
    for (sal_Int32 i = 0; i < notes->getCount(); ++i) {
        const Reference<css::lang::XServiceInfo> shape(notes->getByIndex(i), UNO_QUERY);
        // The notes page also carries other shapes, such as the slide's preview, whose text must
        // not pass for notes.
        if (!shape.is() || !shape->supportsService("com.sun.star.presentation.NotesShape"))
            continue;
        const Reference<css::text::XText> text(shape, UNO_QUERY);
        // The host keeps paragraphs apart by '\r'; LibreOffice gives them line by line.
        QString body = text.is() ? toQString(text->getString()) : QString();
        // The pair has to go first: with the single '\n' replaced first, "a\r\nb" would become
        // "a\r\rb" and gain an empty paragraph.
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(QLatin1Char('\n'), QLatin1Char('\r'));
        // The first notes shape decides, even when it is blank. Trimming serves only the test:
        // notes with any text keep their leading and trailing space.
        return body.trimmed().isEmpty() ? QString() : body;
    }
    return QString();
}

} // namespace

// Everything is gathered in a local Contents and moved out at the end, so a model that is not a
// presentation leaves the caller's contents as they were. The error message is written only in
// that case.
bool KImpressDeck::readContents(const Reference<css::frame::XModel> &model, Contents *contents, QString *errorMessage)
{
    const Reference<css::drawing::XDrawPagesSupplier> supplier(model, UNO_QUERY);
    const Reference<css::drawing::XDrawPages> pages = supplier.is() ? supplier->getDrawPages() : nullptr;
    if (!pages.is() || pages->getCount() == 0) {
        *errorMessage = QStringLiteral("the document is not a presentation");
        return false;
    }
    // readPage() gets the names of all pages, later ones included, so the list must be complete
    // before the first slide is read. A page without a name interface adds an empty string, which
    // keeps entry i with page i.
    QStringList pageNames;
    for (sal_Int32 i = 0; i < pages->getCount(); ++i) {
        const Reference<css::container::XNamed> page(pages->getByIndex(i), UNO_QUERY);
        pageNames.append(page.is() ? toQString(page->getName()) : QString());
    }
    Contents made;
    KPptxDeck &deck = made.deck;
    deck.presentation = KImpressShowState::readPresentation(model);
    for (sal_Int32 i = 0; i < pages->getCount(); ++i) {
        const Reference<css::drawing::XDrawPage> slide(pages->getByIndex(i), UNO_QUERY);
        const Reference<css::beans::XPropertySet> properties(slide, UNO_QUERY);
        KPptxSlide kept;
        // Stays true when the property cannot be read, so such a slide counts as shown rather than
        // hidden.
        bool visible = true;
        if (properties.is())
            properties->getPropertyValue("Visible") >>= visible;
        kept.bHidden = !visible;
        kept.strNotes = notesOf(slide);
        kept.requestedFonts = KImpressFonts::requestedBy(slide);
        KImpressShowState::readPage(slide, pageNames, &kept);
        // The deck has one slide size, taken from the first page. UNO measures in hundredths of a
        // millimetre, 360 EMU each: a width of 28000 stands for 10,080,000 EMU.
        if (i == 0 && properties.is()) {
            sal_Int32 width = 0;
            sal_Int32 height = 0;
            properties->getPropertyValue("Width") >>= width;
            properties->getPropertyValue("Height") >>= height;
            deck.slideWidthEmu = unoLengthEmu(width);
            deck.slideHeightEmu = unoLengthEmu(height);
        }
        deck.slides.append(kept);
    }

    const QUrl location(toQString(model->getURL()));
    const Reference<css::frame::XTitle> title(model, UNO_QUERY);
    made.strName = location.isLocalFile() ? location.fileName()
                   : title.is()           ? toQString(title->getTitle())
                                          : QStringLiteral("Presentation");
    made.strFilePath = location.isLocalFile() ? location.toLocalFile() : QString();
    *contents = std::move(made);
    return true;
}

// Does not check the model again: the contents must come from a readContents() that succeeded on
// this same model, because the renderer draws from the model while the size, name and notes come
// from the contents.
std::shared_ptr<KHostDocument> KImpressDeck::documentOf(const Reference<css::uno::XComponentContext> &context,
                                                        const Reference<css::frame::XModel> &model,
                                                        const Contents &contents, std::function<bool()> isBuilding)
{
    const KPptxDeck &deck = contents.deck;
    // The document owns its renderer, and isBuilding moves into the renderer with it.
    auto document = std::make_shared<KHostDocument>(
        contents.strName, deck.slideWidthEmu, deck.slideHeightEmu,
        std::make_unique<KImpressSlideRenderer>(context, model, contents.strName, deck, std::move(isBuilding)));
    if (!contents.strFilePath.isEmpty())
        document->setFilePath(contents.strFilePath);
    // Impress has no sections to give.
    document->appendSourceDeck(deck);
    return document;
}

// For callers in the same process as the reading: both steps in one, with the contents dropped
// once the document is made. A failure passes on the reason readContents() wrote.
std::shared_ptr<KHostDocument> KImpressDeck::read(const Reference<css::uno::XComponentContext> &context,
                                                  const Reference<css::frame::XModel> &model, QString *errorMessage,
                                                  std::function<bool()> isBuilding)
{
    Contents contents;
    if (!readContents(model, &contents, errorMessage))
        return nullptr;
    return documentOf(context, model, contents, std::move(isBuilding));
}
