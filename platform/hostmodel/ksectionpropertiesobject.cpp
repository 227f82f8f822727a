// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ksectionpropertiesobject_p.h"

#include "kautomation_p.h"
#include "kdispatchresult.h"
#include "khostdocument.h"

using namespace KAutomation;

// Lets clients read and extend the list of sections in the document's presentation state. The
// readers fetch that list on each call and check the client's number against its current size, so
// they see sections added through any other object on the same document. The two adding methods
// turn a number counted from 1 into a position counted from 0 and leave the change itself to the
// document.
const KDispatchTable<KSectionPropertiesObject> &KSectionPropertiesObject::dispatchTable()
{
    using T = KSectionPropertiesObject;
    static const auto table = KDispatchTable<T>()
                                  .property("Count", &T::count)
                                  .method("Name", &T::name, {VT_I4})
                                  .method("SlidesCount", &T::slidesCount, {VT_I4})
                                  .method("AddBeforeSlide", &T::addBeforeSlide, {VT_I4, VT_BSTR})
                                  .method("AddSection", &T::addSection, {VT_I4, VT_BSTR});
    return table;
}

HRESULT KSectionPropertiesObject::count(VARIANT *result)
{
    return returnInteger(m_pDocument->presentationState().sections.size(), result);
}

HRESULT KSectionPropertiesObject::name(const KArguments &arguments, VARIANT *result)
{
    const QVector<KPptxSection> &sections = m_pDocument->presentationState().sections;
    int index = 0;
    const HRESULT hr = checkIndex(arguments, sections.size(), &index);
    return FAILED(hr) ? hr : returnText(sections[index].strName, result);
}

HRESULT KSectionPropertiesObject::slidesCount(const KArguments &arguments, VARIANT *result)
{
    const QVector<KPptxSection> &sections = m_pDocument->presentationState().sections;
    int index = 0;
    const HRESULT hr = checkIndex(arguments, sections.size(), &index);
    return FAILED(hr) ? hr : returnInteger(sections[index].nSlides, result);
}

HRESULT KSectionPropertiesObject::addBeforeSlide(const KArguments &arguments, VARIANT *result)
{
    // Slide number 3 is passed on as position 2. The closed check comes first, so a closed
    // document is never changed; it gives the same error as a slide number the document refuses.
    if (m_pDocument->isClosed() || !m_pDocument->addSectionBeforeSlide(int(arguments.integer(0)) - 1, arguments.text(1)))
        return DISP_E_BADINDEX;
    return returnInteger(m_pDocument->presentationState().sections.size(), result);
}

HRESULT KSectionPropertiesObject::addSection(const KArguments &arguments, VARIANT *result)
{
    const LONG position = arguments.integer(0);
    // One past the end is allowed and appends: with three sections, 1 to 4 are accepted, and 4
    // becomes position 3, behind the last. Zero and negative numbers are refused.
    if (m_pDocument->isClosed() || position < 1 || position > m_pDocument->presentationState().sections.size() + 1)
        return DISP_E_BADINDEX;
    m_pDocument->addEmptySection(int(position) - 1, arguments.text(1));
    // The new section now has the number the client asked for.
    return returnInteger(position, result);
}
