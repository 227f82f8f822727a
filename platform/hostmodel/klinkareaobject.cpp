// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "klinkareaobject_p.h"

#include "kautomation_p.h"

#include <QString>

using namespace KAutomation;

// Keeps only the slide's id and the link's place in its list, and looks the link up anew on each
// call. The index must not be negative, since answer() checks just the upper end.
KLinkAreaObject::KLinkAreaObject(KDocumentPointer document, int slideId, int index)
    : KSlidePartObject(std::move(document), slideId)
    , m_nIndex(index)
{
}

const KDispatchTable<KLinkAreaObject> &KLinkAreaObject::dispatchTable()
{
    using T = KLinkAreaObject;
    // Built on the first call and shared by all link areas. An entry without a setter is read
    // only, and the type beside a setter must match the VARIANT member it reads: lVal for VT_I4,
    // bstrVal for VT_BSTR, boolVal for VT_BOOL.
    static const auto table = KDispatchTable<T>()
                                  .property("Left", &T::left)
                                  .property("Top", &T::top)
                                  .property("Width", &T::width)
                                  .property("Height", &T::height)
                                  .property("Action", &T::action, &T::setAction, VT_I4)
                                  .property("Address", &T::address, &T::setAddress, VT_BSTR)
                                  .property("SlideNumber", &T::slideNumber, &T::setSlideNumber, VT_I4)
                                  .property("Hover", &T::hover, &T::setHover, VT_BOOL)
                                  .property("TextToDisplay", &T::textToDisplay, &T::setTextToDisplay, VT_BSTR);
    return table;
}

// Every getter goes through here. It fails when the slide was deleted, the document was closed or
// the list has become too short for the index. The link passed on is a reference into the
// document, good only during the call.
HRESULT KLinkAreaObject::answer(const std::function<HRESULT(const KPptxLink &)> &reply) const
{
    const int slide = m_pDocument->indexOf(m_nSlideId);
    if (slide < 0 || m_nIndex >= m_pDocument->slideAt(slide).links.size())
        return E_FAIL;
    return reply(m_pDocument->slideAt(slide).links[m_nIndex]);
}

// Every setter goes through here. The edit works on a copy that is stored only when it returns
// true, so an edit may write the value first and judge it afterwards; a refused value leaves the
// document's link as it was.
HRESULT KLinkAreaObject::change(const std::function<bool(KPptxLink &)> &edit)
{
    const int slide = m_pDocument->indexOf(m_nSlideId);
    if (slide < 0 || m_nIndex >= m_pDocument->slideAt(slide).links.size())
        return E_FAIL;
    KPptxLink link = m_pDocument->slideAt(slide).links[m_nIndex];
    if (!edit(link))
        return E_INVALIDARG;
    return m_pDocument->setLink(m_nSlideId, m_nIndex, link) ? S_OK : E_FAIL;
}

namespace {

// Converts before dividing, to keep fractions: at 12700 EMU to the point, 6350 gives 0.5 and not
// 0.
double points(qint64 emu)
{
    return double(emu) / KHostDocument::EmuPerPoint;
}

} // namespace

// The position and size getters have no setters beside them; an area keeps the place it was given
// or that its drawing showed.
HRESULT KLinkAreaObject::left(VARIANT *result)
{
    return answer([result](const KPptxLink &link) { return returnDouble(points(link.nX), result); });
}

HRESULT KLinkAreaObject::top(VARIANT *result)
{
    return answer([result](const KPptxLink &link) { return returnDouble(points(link.nY), result); });
}

HRESULT KLinkAreaObject::width(VARIANT *result)
{
    return answer([result](const KPptxLink &link) { return returnDouble(points(link.nWidth), result); });
}

HRESULT KLinkAreaObject::height(VARIANT *result)
{
    return answer([result](const KPptxLink &link) { return returnDouble(points(link.nHeight), result); });
}

HRESULT KLinkAreaObject::action(VARIANT *result)
{
    return answer([result](const KPptxLink &link) { return returnInteger(link.action, result); });
}

// Changes what the link does but leaves its address and slide number alone, so those can be set
// before or after the action.
HRESULT KLinkAreaObject::setAction(const VARIANT &value)
{
    return change([&value](KPptxLink &link) {
        link.action = KPptxLink::Action(value.lVal);
        return KPptxLink::isAction(value.lVal);
    });
}

HRESULT KLinkAreaObject::address(VARIANT *result)
{
    return answer([result](const KPptxLink &link) { return returnText(link.strAddress, result); });
}

HRESULT KLinkAreaObject::setAddress(const VARIANT &value)
{
    // Only web and mail addresses: a picture deck must not open files or start programs.
    const QString address = QString::fromUtf16(value.bstrVal, int(SysStringLen(value.bstrVal)));
    // The string was taken with its stored length, so a null BSTR, whose length is 0, arrives here
    // as an empty address.
    return change([&address](KPptxLink &link) {
        link.strAddress = address;
        // An empty address is accepted and clears the old one; any other must pass isSafeAddress,
        // or the caller gets E_INVALIDARG and the old address stays.
        return address.isEmpty() || KPptxLink::isSafeAddress(address);
    });
}

HRESULT KLinkAreaObject::slideNumber(VARIANT *result)
{
    return answer([result](const KPptxLink &link) { return returnInteger(link.nSlide, result); });
}

// Refuses negative numbers and accepts zero. The number is not compared with the slide count, so
// it can name a slide that is added later.
HRESULT KLinkAreaObject::setSlideNumber(const VARIANT &value)
{
    return change([&value](KPptxLink &link) {
        link.nSlide = int(value.lVal);
        return value.lVal >= 0;
    });
}

HRESULT KLinkAreaObject::hover(VARIANT *result)
{
    return answer([result](const KPptxLink &link) { return returnBoolean(link.bHover, result); });
}

HRESULT KLinkAreaObject::setHover(const VARIANT &value)
{
    return change([&value](KPptxLink &link) {
        // VARIANT_TRUE is -1, but callers may also pass 1; comparing with VARIANT_FALSE takes
        // every nonzero value as true.
        link.bHover = value.boolVal != VARIANT_FALSE;
        return true;
    });
}

HRESULT KLinkAreaObject::textToDisplay(VARIANT *result)
{
    return answer([result](const KPptxLink &link) { return returnText(link.strWords, result); });
}

// Takes any words, with an empty string clearing them. Only the link's record changes; its area
// keeps its size.
HRESULT KLinkAreaObject::setTextToDisplay(const VARIANT &value)
{
    const QString words = QString::fromUtf16(value.bstrVal, int(SysStringLen(value.bstrVal)));
    return change([&words](KPptxLink &link) {
        link.strWords = words;
        return true;
    });
}
