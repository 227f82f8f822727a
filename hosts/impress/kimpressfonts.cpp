// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpressfonts.h"

#include "kimpressshapes.h"
#include "kunostring.h"

#include <krunfonts.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/text/XTextRange.hpp>

using rtl::OUString;

using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace {

// A value that is no string leaves the result empty, because a failed >>= does not touch its
// target. A property the set does not know throws instead, and that ends the scan in
// requestedBy().
QString stringProperty(const Reference<css::beans::XPropertySet> &properties, const char *name)
{
    OUString value;
    properties->getPropertyValue(OUString::createFromAscii(name)) >>= value;
    return toQString(value);
}

// Asks for the property before reading it, since reading an unknown one throws and would cut short
// the scan of the whole slide. Without the property a shape counts as filled.
bool isEmptyPlaceholder(const Reference<css::beans::XPropertySet> &shape)
{
    bool empty = false;
    const OUString name("IsEmptyPresentationObject");
    if (shape.is() && shape->getPropertySetInfo()->hasPropertyByName(name))
        shape->getPropertyValue(name) >>= empty;
    return empty;
}

// Each text portion names its families by script, as a run does in a deck file.
void addTextFonts(const Reference<css::container::XEnumerationAccess> &text, QStringList *fonts)
{
    const Reference<css::container::XEnumeration> paragraphs = text->createEnumeration();
    while (paragraphs.is() && paragraphs->hasMoreElements()) {
        const Reference<css::container::XEnumerationAccess> paragraph(paragraphs->nextElement(), UNO_QUERY);
        // An element that cannot be enumerated gives a null reference here, so the inner loop is
        // passed over and the scan goes on with the next element.
        const Reference<css::container::XEnumeration> portions = paragraph.is() ? paragraph->createEnumeration() : nullptr;
        while (portions.is() && portions->hasMoreElements()) {
            const css::uno::Any element = portions->nextElement();
            const Reference<css::text::XTextRange> range(element, UNO_QUERY);
            const Reference<css::beans::XPropertySet> properties(element, UNO_QUERY);
            if (!range.is() || !properties.is())
                continue;
            // The order is fixed: Western, Asian, then complex script. addRequested() gets all
            // three with the portion's text.
            const QString families[3] = {stringProperty(properties, "CharFontName"),
                                         stringProperty(properties, "CharFontNameAsian"),
                                         stringProperty(properties, "CharFontNameComplex")};
            KRunFonts::addRequested(toQString(range->getString()), families, fonts);
        }
    }
}

void addShapeFonts(const Reference<css::drawing::XShapes> &shapes, QStringList *fonts)
{
    KImpressShapes::forEachLeaf(shapes, [fonts](const Reference<css::drawing::XShape> &shape) {
        // A placeholder no one has written in shows its prompt only while editing.
        if (isEmptyPlaceholder(Reference<css::beans::XPropertySet>(shape, UNO_QUERY)))
            return;
        // Shapes that hold no text do not offer this interface and add nothing.
        const Reference<css::container::XEnumerationAccess> text(shape, UNO_QUERY);
        if (text.is())
            addTextFonts(text, fonts);
    });
}

} // namespace

// The list is filled in place, so an exception halfway through still returns the families found in
// the shapes before it. A null slide gives an empty list.
QStringList KImpressFonts::requestedBy(const Reference<css::drawing::XDrawPage> &slide)
{
    QStringList fonts;
    try {
        // The throwing query matters because forEachLeaf() uses its argument without a null check.
        if (slide.is())
            addShapeFonts(Reference<css::drawing::XShapes>(slide, css::uno::UNO_QUERY_THROW), &fonts);
    } catch (const css::uno::Exception &) {
        // Fonts are only judged: a shape that cannot say which it asks for asks for none.
    }
    return fonts;
}
