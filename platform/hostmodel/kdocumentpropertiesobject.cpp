// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdocumentpropertiesobject_p.h"

#include "kdispatchresult.h"
#include "khostdocument.h"

// Offers six text properties of a presentation to automation, each backed by one string field of
// KPptxProperties. The table instantiates get and put with a pointer to the field, so one pair of
// templates serves all six. A get reads the document's presentation state directly; a put goes
// through setProperties.
const KDispatchTable<KDocumentPropertiesObject> &KDocumentPropertiesObject::dispatchTable()
{
    using T = KDocumentPropertiesObject;
    using P = KPptxProperties;
    // Built on the first call and then shared; Title gets DISPID 1 and Language 6.
    static const auto table = KDispatchTable<T>()
                                  .property("Title", &T::get<&P::strTitle>, &T::put<&P::strTitle>, VT_BSTR)
                                  .property("Subject", &T::get<&P::strSubject>, &T::put<&P::strSubject>, VT_BSTR)
                                  .property("Author", &T::get<&P::strAuthor>, &T::put<&P::strAuthor>, VT_BSTR)
                                  .property("Keywords", &T::get<&P::strKeywords>, &T::put<&P::strKeywords>, VT_BSTR)
                                  .property("Category", &T::get<&P::strCategory>, &T::put<&P::strCategory>, VT_BSTR)
                                  .property("Language", &T::get<&P::strLanguage>, &T::put<&P::strLanguage>, VT_BSTR);
    return table;
}

template<QString KPptxProperties::*field>
HRESULT KDocumentPropertiesObject::get(VARIANT *result)
{
    return returnText(m_pDocument->presentationState().properties.*field, result);
}

template<QString KPptxProperties::*field>
HRESULT KDocumentPropertiesObject::put(const VARIANT &value)
{
    // setProperties takes the whole set, so the other fields are copied along unchanged.
    KPptxProperties properties = m_pDocument->presentationState().properties;
    properties.*field = QString::fromUtf16(value.bstrVal, int(SysStringLen(value.bstrVal)));
    m_pDocument->setProperties(properties);
    return S_OK;
}
