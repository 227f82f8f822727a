// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpressshowstate.h"

#include "kimpressshapes.h"
#include "kimpresstransition.h"
#include "kunolength.h"
#include "kunostring.h"

#include <com/sun/star/animations/XAnimationNodeSupplier.hpp>
#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/document/XDocumentProperties.hpp>
#include <com/sun/star/document/XDocumentPropertiesSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/presentation/ClickAction.hpp>
#include <com/sun/star/presentation/XPresentationSupplier.hpp>
#include <com/sun/star/text/XText.hpp>

using rtl::OUString;

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::beans::XPropertySet;
using css::presentation::ClickAction;

namespace {

template<typename T>
T valueOf(const Reference<XPropertySet> &properties, const char *name, T fallback)
{
    const OUString key = OUString::createFromAscii(name);
    if (!properties.is() || !properties->getPropertySetInfo()->hasPropertyByName(key))
        return fallback;
    T value = fallback;
    properties->getPropertyValue(key) >>= value;
    return value;
}

KImpressPageTiming timingOf(const Reference<XPropertySet> &page)
{
    KImpressPageTiming timing;
    timing.nTransitionType = valueOf<sal_Int16>(page, "TransitionType", 0);
    timing.nTransitionSubtype = valueOf<sal_Int16>(page, "TransitionSubtype", 0);
    timing.bDirectionNormal = valueOf<bool>(page, "TransitionDirection", true);
    timing.dTransitionSeconds = valueOf<double>(page, "TransitionDuration", 0);
    timing.nChange = valueOf<sal_Int32>(page, "Change", 0);
    timing.dAdvanceSeconds = valueOf<double>(page, "HighResDuration", valueOf<sal_Int32>(page, "Duration", 0));
    return timing;
}

// Whether below the node lies an effect, not only empty sequences: Impress's window gives
// every page it has shown a main sequence of its own, empty until an effect is added.
bool holdsEffect(const Reference<css::container::XEnumerationAccess> &node)
{
    const Reference<css::container::XEnumeration> children = node->createEnumeration();
    while (children->hasMoreElements()) {
        const Reference<css::container::XEnumerationAccess> container(children->nextElement(), UNO_QUERY);
        if (!container.is() || holdsEffect(container))
            return true;
    }
    return false;
}

bool hasAnimations(const Reference<css::drawing::XDrawPage> &page)
{
    const Reference<css::animations::XAnimationNodeSupplier> supplier(page, UNO_QUERY);
    const Reference<css::container::XEnumerationAccess> root(supplier.is() ? supplier->getAnimationNode() : nullptr,
                                                             UNO_QUERY);
    return root.is() && holdsEffect(root);
}

// The link a shape's click action makes, false when it makes none the deck may carry;
// An action that is left out is noted on the slide, with why.
bool linkOf(ClickAction action, const QString &target, const QStringList &pageNames, KPptxLink *link, KPptxSlide *slide)
{
    switch (action) {
    case ClickAction::ClickAction_NONE:
        return false;
    case ClickAction::ClickAction_PREVPAGE:
        link->action = KPptxLink::PreviousSlide;
        return true;
    case ClickAction::ClickAction_NEXTPAGE:
        link->action = KPptxLink::NextSlide;
        return true;
    case ClickAction::ClickAction_FIRSTPAGE:
        link->action = KPptxLink::FirstSlide;
        return true;
    case ClickAction::ClickAction_LASTPAGE:
        link->action = KPptxLink::LastSlide;
        return true;
    case ClickAction::ClickAction_STOPPRESENTATION:
        link->action = KPptxLink::EndShow;
        return true;
    case ClickAction::ClickAction_BOOKMARK:
        // A jump to a page by its name; one to a shape or an object elsewhere is not kept.
        link->action = KPptxLink::JumpToSlide;
        link->nSlide = pageNames.indexOf(target) + 1;
        slide->bDroppedLink = slide->bDroppedLink || link->nSlide == 0;
        return link->nSlide > 0;
    case ClickAction::ClickAction_DOCUMENT: {
        const KLinkAddress address = KLinkAddress::judge(target);
        slide->noteAddress(address);
        link->action = KPptxLink::OpenAddress;
        link->strAddress = address.strAddress;
        return address.verdict == KLinkAddress::Kept;
    }
    default:
        // Programs, macros, sounds, object verbs and effects on the shape itself.
        slide->bDroppedLink = true;
        return false;
    }
}

void placeLink(const Reference<css::drawing::XShape> &shape, KPptxLink link, KPptxSlide *slide)
{
    // Group members give their place on the page, not in the group. A turned shape is
    // clicked wherever it is drawn: over the box around its turned outline.
    const css::awt::Point position = shape->getPosition();
    const css::awt::Size size = shape->getSize();
    const Reference<XPropertySet> properties(shape, UNO_QUERY);
    const css::awt::Rectangle unturned(position.X, position.Y, size.Width, size.Height);
    // The bounds LibreOffice gives a turned shape take in its outline's width as well.
    const css::awt::Rectangle bounds = valueOf<sal_Int32>(properties, "RotateAngle", 0) % 36000 != 0
        ? valueOf<css::awt::Rectangle>(properties, "BoundRect", unturned)
        : unturned;
    link.nX = unoLengthEmu(bounds.X);
    link.nY = unoLengthEmu(bounds.Y);
    link.nWidth = unoLengthEmu(bounds.Width);
    link.nHeight = unoLengthEmu(bounds.Height);
    // Words of a text that sizes its shape still have a place: where the slide is drawn.
    if (link.bInText && (link.nWidth <= 0 || link.nHeight <= 0))
        link.nX = link.nY = link.nWidth = link.nHeight = 0;
    if ((link.nWidth > 0 && link.nHeight > 0) || link.bInText)
        slide->links.append(link);
    else
        slide->bUnplacedLink = true;
}

// The addresses of the links in a shape's text, each once.
QStringList textLinksOf(const Reference<css::drawing::XShape> &shape)
{
    QStringList addresses;
    const Reference<css::text::XText> text(shape, UNO_QUERY);
    const Reference<css::container::XEnumerationAccess> paragraphs(text, UNO_QUERY);
    if (!paragraphs.is())
        return addresses;
    const Reference<css::container::XEnumeration> eachParagraph = paragraphs->createEnumeration();
    while (eachParagraph->hasMoreElements()) {
        const Reference<css::container::XEnumerationAccess> portions(eachParagraph->nextElement(), UNO_QUERY);
        const Reference<css::container::XEnumeration> eachPortion = portions.is() ? portions->createEnumeration()
                                                                                  : nullptr;
        while (eachPortion.is() && eachPortion->hasMoreElements()) {
            const Reference<XPropertySet> portion(eachPortion->nextElement(), UNO_QUERY);
            const Reference<XPropertySet> field(valueOf<Reference<XPropertySet>>(portion, "TextField", nullptr));
            const Reference<css::lang::XServiceInfo> kind(field, UNO_QUERY);
            if (!kind.is() || !kind->supportsService("com.sun.star.text.textfield.URL"))
                continue;
            const QString address = toQString(valueOf<OUString>(field, "URL", OUString()));
            if (!address.isEmpty() && !addresses.contains(address))
                addresses.append(address);
        }
    }
    return addresses;
}

void readLinks(const Reference<css::drawing::XShapes> &shapes, const QStringList &pageNames, KPptxSlide *slide)
{
    KImpressShapes::forEachLeaf(shapes, [&](const Reference<css::drawing::XShape> &shape) {
        const Reference<XPropertySet> properties(shape, UNO_QUERY);
        QVector<QPair<ClickAction, QString>> actions{
            {valueOf<ClickAction>(properties, "OnClick", ClickAction::ClickAction_NONE),
             toQString(valueOf<OUString>(properties, "Bookmark", OUString()))}};
        // A link in the text is placed over its words where the slide is drawn.
        for (const QString &address : textLinksOf(shape))
            actions.append({ClickAction::ClickAction_DOCUMENT, address});
        for (const auto &action : actions) {
            KPptxLink link;
            link.bInText = &action != &actions.first();
            if (linkOf(action.first, action.second, pageNames, &link, slide))
                placeLink(shape, link, slide);
        }
    });
}

// The page's title and the descriptions of its pictures, for readers of a picture deck.
void readWords(const Reference<css::drawing::XShapes> &shapes, KPptxSlide *slide)
{
    KImpressShapes::forEachLeaf(shapes, [&](const Reference<css::drawing::XShape> &shape) {
        const QString type = toQString(shape->getShapeType());
        const Reference<css::text::XText> text(shape, UNO_QUERY);
        if (slide->strTitle.isEmpty() && type == QLatin1String("com.sun.star.presentation.TitleTextShape") && text.is())
            slide->strTitle = toQString(text->getString()).simplified();
        const QString description = toQString(valueOf<OUString>(Reference<XPropertySet>(shape, UNO_QUERY), "Description", OUString()))
                                        .trimmed();
        if (type == QLatin1String("com.sun.star.drawing.GraphicObjectShape") && !description.isEmpty())
            slide->pictureDescriptions.append(description);
    });
}

// "de-CH", "fr", or empty.
QString languageTag(const css::lang::Locale &locale)
{
    const QString language = toQString(locale.Language);
    const QString country = toQString(locale.Country);
    return language.isEmpty() || country.isEmpty() ? language : language + QLatin1Char('-') + country;
}

} // namespace

void KImpressShowState::readPage(const Reference<css::drawing::XDrawPage> &page, const QStringList &pageNames,
                                 KPptxSlide *slide)
{
    const Reference<XPropertySet> properties(page, UNO_QUERY);
    slide->transition = KImpressTransition::fromPage(timingOf(properties), &slide->bApproximatedTransition);
    // The sound may be a file's address or true for the one before; either is lost.
    const Any sound = properties.is() && properties->getPropertySetInfo()->hasPropertyByName("Sound")
                          ? properties->getPropertyValue("Sound")
                          : Any();
    OUString soundFile;
    bool soundOn = false;
    slide->bTransitionSound = ((sound >>= soundFile) && !soundFile.isEmpty()) || ((sound >>= soundOn) && soundOn);
    slide->bAnimation = hasAnimations(page);
    const Reference<css::drawing::XShapes> shapes(page, UNO_QUERY);
    if (shapes.is()) {
        readLinks(shapes, pageNames, slide);
        readWords(shapes, slide);
    }
}

KPptxPresentationState KImpressShowState::readPresentation(const Reference<css::frame::XModel> &model)
{
    KPptxPresentationState state;
    const Reference<css::presentation::XPresentationSupplier> show(model, UNO_QUERY);
    const Reference<XPropertySet> settings(show.is() ? show->getPresentation() : nullptr, UNO_QUERY);
    state.slideShow.bLoop = valueOf<bool>(settings, "IsEndless", false);
    state.slideShow.kind = valueOf<bool>(settings, "IsFullScreen", true) ? KPptxSlideShow::Presenter
                                                                         : KPptxSlideShow::Window;
    // Despite its name, true when slides change on a click only.
    state.slideShow.bUseTimings = !valueOf<bool>(settings, "IsAutomatic", false);

    const Reference<css::document::XDocumentPropertiesSupplier> supplier(model, UNO_QUERY);
    const Reference<css::document::XDocumentProperties> properties =
        supplier.is() ? supplier->getDocumentProperties() : nullptr;
    if (!properties.is())
        return state;
    state.properties.strTitle = toQString(properties->getTitle());
    state.properties.strSubject = toQString(properties->getSubject());
    state.properties.strAuthor = toQString(properties->getAuthor());
    QStringList keywords;
    for (const OUString &keyword : properties->getKeywords())
        keywords.append(toQString(keyword));
    state.properties.strKeywords = keywords.join(QStringLiteral(", "));
    state.properties.strLanguage = languageTag(properties->getLanguage());
    // Impress has no category of its own; a deck's is kept among the user's properties.
    const Reference<XPropertySet> custom(properties->getUserDefinedProperties(), UNO_QUERY);
    state.properties.strCategory = toQString(valueOf<OUString>(custom, "OOXMLCorePropertyCategory", OUString()));
    return state;
}
