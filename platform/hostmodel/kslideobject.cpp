// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kslideobject_p.h"

#include "kautomation_p.h"
#include "kdispatchresult.h"
#include "kbackgroundobject_p.h"
#include "klinkareasobject_p.h"
#include "knotespageobject_p.h"
#include "kslideshowtransitionobject_p.h"

using namespace KAutomation;

// Exposes one slide of a host document to automation clients. The dispatch table ties member names
// to handlers, and the handlers reach the slide through the shared document by its id, keeping no
// slide data here. An object may therefore outlive its slide; getters then answer E_FAIL.
// Background, transition, notes and link areas are separate objects made by returnPart for the
// same document and id.
const IID IID_KHostSlide = {0x6b1d52a0, 0x3c1e, 0x4f7a, {0x9d, 0x35, 0x51, 0x0e, 0x7a, 0x2c, 0x44, 0x18}};

const KDispatchTable<KSlideObject> &KSlideObject::dispatchTable()
{
    // Built on the first call and shared by all slide objects. The setters read boolVal or bstrVal
    // without looking at vt, so they depend on values arriving as the type named here.
    static const auto table = KDispatchTable<KSlideObject>()
                                  .method("Delete", &KSlideObject::deleteSlide)
                                  .property("FollowMasterBackground", &KSlideObject::followMasterBackground,
                                            &KSlideObject::setFollowMasterBackground, VT_BOOL)
                                  .property("Background", &KSlideObject::background)
                                  .property("SlideShowTransition", &KSlideObject::slideShowTransition)
                                  .property("NotesPage", &KSlideObject::notesPage)
                                  .property("LinkAreas", &KSlideObject::linkAreas)
                                  .property("Title", &KSlideObject::title, &KSlideObject::setTitle, VT_BSTR)
                                  .property("AlternativeText", &KSlideObject::alternativeText,
                                            &KSlideObject::setAlternativeText, VT_BSTR);
    return table;
}

HRESULT KSlideObject::deleteSlide(const KArguments &, VARIANT *)
{
    return m_pDocument->removeSlide(m_nSlideId) ? S_OK : E_FAIL;
}

HRESULT KSlideObject::followMasterBackground(VARIANT *result)
{
    // The id is turned into a position on every call, since positions shift when other slides are
    // added or removed; a negative one means there is no such slide.
    const int index = m_pDocument->indexOf(m_nSlideId);
    if (index < 0)
        return E_FAIL;
    return returnBoolean(m_pDocument->slideAt(index).bFollowMasterBackground, result);
}

HRESULT KSlideObject::setFollowMasterBackground(const VARIANT &value)
{
    // Any nonzero value counts as true, so a client passing 1 rather than VARIANT_TRUE (-1) still
    // switches it on.
    return m_pDocument->setFollowMasterBackground(m_nSlideId, value.boolVal != VARIANT_FALSE) ? S_OK
                                                                                             : E_FAIL;
}

HRESULT KSlideObject::background(VARIANT *result)
{
    return returnPart<KBackgroundObject>(result);
}

HRESULT KSlideObject::slideShowTransition(VARIANT *result)
{
    return returnPart<KSlideShowTransitionObject>(result);
}

HRESULT KSlideObject::notesPage(VARIANT *result)
{
    return returnPart<KNotesPageObject>(result);
}

HRESULT KSlideObject::linkAreas(VARIANT *result)
{
    // The drawing is read before the link areas object is handed out; whether the slide exists is
    // settled afterwards, by returnPart.
    m_pDocument->readDrawing(m_nSlideId);
    return returnPart<KLinkAreasObject>(result);
}

namespace {

QString textOf(const VARIANT &value)
{
    // A null BSTR is a valid empty string. Otherwise the length comes from the BSTR's own prefix,
    // not from a terminator, so embedded null characters are kept.
    return value.bstrVal ? QString::fromUtf16(value.bstrVal, int(SysStringLen(value.bstrVal))) : QString();
}

} // namespace

HRESULT KSlideObject::title(VARIANT *result)
{
    // Comes before the lookup so that strTitle is taken only once the drawing has been read.
    m_pDocument->readDrawing(m_nSlideId);
    const int index = m_pDocument->indexOf(m_nSlideId);
    if (index < 0)
        return E_FAIL;
    return returnText(m_pDocument->slideAt(index).strTitle, result);
}

HRESULT KSlideObject::setTitle(const VARIANT &value)
{
    return m_pDocument->setTitle(m_nSlideId, textOf(value)) ? S_OK : E_FAIL;
}

HRESULT KSlideObject::alternativeText(VARIANT *result)
{
    m_pDocument->readDrawing(m_nSlideId);
    const int index = m_pDocument->indexOf(m_nSlideId);
    if (index < 0)
        return E_FAIL;
    return returnText(m_pDocument->slideAt(index).strText, result);
}

HRESULT KSlideObject::setAlternativeText(const VARIANT &value)
{
    return m_pDocument->setText(m_nSlideId, textOf(value)) ? S_OK : E_FAIL;
}

void *KSlideObject::findInterface(REFIID riid)
{
    // The pointer goes out as void without adjustment to a base, so whoever asks for this id must
    // cast it back to exactly KSlideObject. No reference is added here.
    return riid == IID_KHostSlide ? this : nullptr;
}
