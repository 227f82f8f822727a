// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kautomationobjects_p.h"

#include "khostapplication.h"
#include "khostdocument.h"

#include <kpptxwriter.h>

#include <QDir>

// Implements the automation objects a client walks through, from the application to presentations,
// slides and the picture behind a slide. Names are bound to member functions in dispatch tables,
// and members put their answers into a result VARIANT or return a failure code. The objects hold
// little state of their own: they share the document by pointer and remember a slide by its id, so
// a change made through one object shows in the others. Saving gathers one picture path per slide
// and hands the list to the file writer.
const IID IID_KHostSlide = {0x6b1d52a0, 0x3c1e, 0x4f7a, {0x9d, 0x35, 0x51, 0x0e, 0x7a, 0x2c, 0x44, 0x18}};

namespace {

// The one file format this host writes presentations in.
constexpr LONG SaveAsPresentation = 1;

KHostApplication &host()
{
    return KHostApplication::instance();
}

// Storing the message and returning the code in one call lets a member leave with a single return
// statement.
HRESULT fail(HRESULT code, const QString &message)
{
    host().setLastError(message);
    return code;
}

// A 1-based collection index, checked against the collection's size.
HRESULT checkIndex(const KArguments &arguments, int size, int *index)
{
    // A missing argument reads as 0, which the range check below refuses.
    const LONG number = arguments.integer(0);
    // An empty collection refuses every number, and a refused number leaves *index untouched. With
    // five items, 5 gives index 4.
    if (number < 1 || number > size)
        return DISP_E_BADINDEX;
    *index = int(number) - 1;
    return S_OK;
}

} // namespace

// Application

const KDispatchTable<KApplicationObject> &KApplicationObject::dispatchTable()
{
    // The table is built on the first call and then shared by all objects of the class; the
    // language makes that initialization thread-safe.
    static const auto table = KDispatchTable<KApplicationObject>()
                                  .property("Presentations", &KApplicationObject::presentations)
                                  .property("ActivePresentation", &KApplicationObject::activePresentation);
    return table;
}

HRESULT KApplicationObject::presentations(VARIANT *result)
{
    // Each read creates a new wrapper, so two reads give different objects over the same host
    // state.
    return returnObject(new KPresentationsObject, result);
}

HRESULT KApplicationObject::activePresentation(VARIANT *result)
{
    // Holding the shared pointer keeps the document alive while its wrapper is made.
    const KDocumentPointer active = host().activePresentation();
    if (!active)
        return fail(E_FAIL, QStringLiteral("no presentation is active"));
    return returnObject(new KPresentationObject(active), result);
}

// Presentations

const KDispatchTable<KPresentationsObject> &KPresentationsObject::dispatchTable()
{
    // The final 0 is the number of arguments a caller must give, so Add may be called with none.
    static const auto table = KDispatchTable<KPresentationsObject>()
                                  .method("Add", &KPresentationsObject::add, {VT_BOOL}, 0)
                                  .property("Count", &KPresentationsObject::count)
                                  .method("Item", &KPresentationsObject::item, {VT_I4});
    return table;
}

HRESULT KPresentationsObject::add(const KArguments &arguments, VARIANT *result)
{
    // An omitted argument means true: a new presentation gets a window unless the caller says
    // otherwise.
    const bool withWindow = arguments.boolean(0, true);
    return returnObject(new KPresentationObject(host().newPresentation(withWindow)), result);
}

HRESULT KPresentationsObject::count(VARIANT *result)
{
    return returnInteger(host().presentations().size(), result);
}

HRESULT KPresentationsObject::item(const KArguments &arguments, VARIANT *result)
{
    int index = 0;
    // The index is checked against the same list it is used on below, so it must not be used once
    // that list may have changed.
    const HRESULT hr = checkIndex(arguments, host().presentations().size(), &index);
    if (FAILED(hr))
        return hr;
    return returnObject(new KPresentationObject(host().presentations()[index]), result);
}

// Presentation

const KDispatchTable<KPresentationObject> &KPresentationObject::dispatchTable()
{
    // SaveAs requires just its first argument, the target; saveAs() supplies the default for the
    // format.
    static const auto table = KDispatchTable<KPresentationObject>()
                                  .property("Slides", &KPresentationObject::slides)
                                  .property("PageSetup", &KPresentationObject::pageSetup)
                                  .property("Name", &KPresentationObject::name)
                                  .property("Path", &KPresentationObject::path)
                                  .method("SaveAs", &KPresentationObject::saveAs, {VT_BSTR, VT_I4, VT_I4}, 1)
                                  .method("Close", &KPresentationObject::close);
    return table;
}

HRESULT KPresentationObject::slides(VARIANT *result)
{
    // A closed presentation hands out no further child objects; this failure records no message.
    if (m_pDocument->isClosed())
        return E_FAIL;
    return returnObject(new KSlidesObject(m_pDocument), result);
}

HRESULT KPresentationObject::pageSetup(VARIANT *result)
{
    if (m_pDocument->isClosed())
        return E_FAIL;
    return returnObject(new KPageSetupObject(m_pDocument), result);
}

HRESULT KPresentationObject::name(VARIANT *result)
{
    return returnText(m_pDocument->name(), result);
}

HRESULT KPresentationObject::path(VARIANT *result)
{
    return returnText(m_pDocument->folder(), result);
}

HRESULT KPresentationObject::saveAs(const KArguments &arguments, VARIANT *)
{
    // This object still holds the closed document, so its name can go into the message.
    if (m_pDocument->isClosed())
        return fail(E_FAIL, QStringLiteral("%1 is already closed").arg(m_pDocument->name()));
    // On Windows this turns backslashes into slashes; elsewhere the path stays as it is.
    const QString target = QDir::fromNativeSeparators(arguments.text(0));
    if (target.isEmpty())
        return E_INVALIDARG;
    // An omitted format counts as the supported one, so the message is reached only with a format
    // the caller really gave.
    if (arguments.integer(1, SaveAsPresentation) != SaveAsPresentation)
        return fail(E_INVALIDARG, QStringLiteral("unsupported file format %1").arg(arguments.integer(1)));
    // The list has one entry per slide in slide order, and an empty string stands for a slide
    // without a picture. It is completed before anything is written, so a refused slide leaves the
    // target file alone.
    QVector<QString> pictures;
    pictures.reserve(m_pDocument->slideCount());
    for (int i = 0; i < m_pDocument->slideCount(); ++i) {
        const KHostSlide &slide = m_pDocument->slideAt(i);
        // A positive source number marks a slide taken from an opened file. One such slide refuses
        // the whole save, since a picture path alone could not carry its content.
        if (slide.nSourceNumber > 0)
            return fail(E_NOTIMPL, QStringLiteral("%1 holds slides of another file; this host saves "
                                                  "only presentations it built")
                                       .arg(m_pDocument->name()));
        // A slide that follows the master background is saved without its picture, even if a path
        // is still stored for it.
        pictures.append(slide.bFollowMasterBackground ? QString() : slide.strPicturePath);
    }
    QString error;
    if (!KPptxWriter::write(target, m_pDocument->slideWidthEmu(), m_pDocument->slideHeightEmu(),
                            pictures, &error))
        return fail(E_FAIL, error);
    // The path changes only after a successful write, so a failed save leaves the document with
    // its earlier one.
    m_pDocument->setFilePath(target);
    return S_OK;
}

HRESULT KPresentationObject::close(const KArguments &, VARIANT *)
{
    // A second Close fails instead of reaching the host again.
    if (m_pDocument->isClosed())
        return E_FAIL;
    host().closePresentation(m_pDocument);
    return S_OK;
}

// Slides

const KDispatchTable<KSlidesObject> &KSlidesObject::dispatchTable()
{
    static const auto table = KDispatchTable<KSlidesObject>()
                                  .property("Count", &KSlidesObject::count)
                                  .method("Item", &KSlidesObject::item, {VT_I4})
                                  .method("Add", &KSlidesObject::add, {VT_I4, VT_I4});
    return table;
}

HRESULT KSlidesObject::count(VARIANT *result)
{
    return returnInteger(m_pDocument->slideCount(), result);
}

HRESULT KSlidesObject::item(const KArguments &arguments, VARIANT *result)
{
    int index = 0;
    const HRESULT hr = checkIndex(arguments, m_pDocument->slideCount(), &index);
    if (FAILED(hr))
        return hr;
    // The wrapper gets the slide's id, not its index. If slide 1 is deleted, a wrapper for slide 2
    // still means the same slide, now at position 1.
    return returnObject(new KSlideObject(m_pDocument, m_pDocument->slideAt(index).nId), result);
}

HRESULT KSlidesObject::add(const KArguments &arguments, VARIANT *result)
{
    if (m_pDocument->isClosed())
        return E_FAIL;
    // A slide may go anywhere from the front to just after the last one.
    const LONG position = arguments.integer(0);
    // With three slides, positions 1 to 4 are accepted; an empty presentation accepts only 1.
    // checkIndex() would not do, because it stops at the current count.
    if (position < 1 || position > m_pDocument->slideCount() + 1)
        return DISP_E_BADINDEX;
    // Position 4 becomes index 3. The second argument is passed on without a check here.
    const int id = m_pDocument->insertSlide(int(position) - 1, int(arguments.integer(1)));
    return returnObject(new KSlideObject(m_pDocument, id), result);
}

// Page setup: sizes in points, single precision, as the object model has them.

const KDispatchTable<KPageSetupObject> &KPageSetupObject::dispatchTable()
{
    // Declaring VT_R4 for the setters matters, because setSide() reads the single-precision field
    // of the VARIANT without looking at its type.
    static const auto table = KDispatchTable<KPageSetupObject>()
                                  .property("SlideWidth", &KPageSetupObject::slideWidth,
                                            &KPageSetupObject::setSlideWidth, VT_R4)
                                  .property("SlideHeight", &KPageSetupObject::slideHeight,
                                            &KPageSetupObject::setSlideHeight, VT_R4);
    return table;
}

namespace {

float pointsOf(qint64 emu)
{
    // The division is done in double precision, and only the result is narrowed to a single.
    return float(double(emu) / KHostDocument::EmuPerPoint);
}

// Sets one side of the slide; sides the file format allows lie between 1 and 56 inches.
HRESULT setSide(KHostDocument &document, void (KHostDocument::*set)(qint64), const VARIANT &points)
{
    // Rounds to the nearest whole EMU, so small errors of single precision do not cut a size
    // short. At 12700 EMU a point, 540 points give 6858000.
    const qint64 emu = qRound64(double(points.fltVal) * KHostDocument::EmuPerPoint);
    // Both limits are allowed: 72 points give exactly 914400 and pass, while 71 give 901700 and
    // fail. A refused size leaves the document unchanged.
    if (emu < 914400 || emu > 51206400)
        return E_INVALIDARG;
    (document.*set)(emu);
    return S_OK;
}

} // namespace

HRESULT KPageSetupObject::slideWidth(VARIANT *result)
{
    return returnSingle(pointsOf(m_pDocument->slideWidthEmu()), result);
}

HRESULT KPageSetupObject::setSlideWidth(const VARIANT &value)
{
    // Width and height differ only in the setter passed along, so both keep the same limits.
    return setSide(*m_pDocument, &KHostDocument::setSlideWidthEmu, value);
}

HRESULT KPageSetupObject::slideHeight(VARIANT *result)
{
    return returnSingle(pointsOf(m_pDocument->slideHeightEmu()), result);
}

HRESULT KPageSetupObject::setSlideHeight(const VARIANT &value)
{
    return setSide(*m_pDocument, &KHostDocument::setSlideHeightEmu, value);
}

// Slide, background, fill

template<typename T>
bool KSlidePartObject<T>::slideExists() const
{
    // The base class depends on T, so m_pDocument is found only through this->. Since the body
    // stands here and not in the header, other source files cannot instantiate it by themselves.
    return this->m_pDocument->indexOf(m_nSlideId) >= 0;
}

const KDispatchTable<KSlideObject> &KSlideObject::dispatchTable()
{
    // Clients call Delete, a name C++ reserves as a keyword, hence the different name of the
    // member.
    static const auto table = KDispatchTable<KSlideObject>()
                                  .method("Delete", &KSlideObject::deleteSlide)
                                  .property("FollowMasterBackground", &KSlideObject::followMasterBackground,
                                            &KSlideObject::setFollowMasterBackground, VT_BOOL)
                                  .property("Background", &KSlideObject::background);
    return table;
}

HRESULT KSlideObject::deleteSlide(const KArguments &, VARIANT *)
{
    // Once the slide is gone, another Delete through this or any other wrapper of it fails.
    return m_pDocument->removeSlide(m_nSlideId) ? S_OK : E_FAIL;
}

HRESULT KSlideObject::followMasterBackground(VARIANT *result)
{
    // The index is looked up on each call because inserting or removing slides shifts positions,
    // while the id stays.
    const int index = m_pDocument->indexOf(m_nSlideId);
    if (index < 0)
        return E_FAIL;
    return returnBoolean(m_pDocument->slideAt(index).bFollowMasterBackground, result);
}

HRESULT KSlideObject::setFollowMasterBackground(const VARIANT &value)
{
    // Automation's true is -1, not 1, so the value is compared with VARIANT_FALSE and any nonzero
    // value counts as true.
    return m_pDocument->setFollowMasterBackground(m_nSlideId, value.boolVal != VARIANT_FALSE) ? S_OK
                                                                                             : E_FAIL;
}

HRESULT KSlideObject::background(VARIANT *result)
{
    if (!slideExists())
        return E_FAIL;
    return returnObject(new KBackgroundObject(m_pDocument, m_nSlideId), result);
}

void *KSlideObject::findInterface(REFIID riid)
{
    // The pointer leaves as void * made from a KSlideObject *, so the receiver must cast it back
    // to exactly that type. No reference is added here.
    return riid == IID_KHostSlide ? this : nullptr;
}

const KDispatchTable<KBackgroundObject> &KBackgroundObject::dispatchTable()
{
    static const auto table = KDispatchTable<KBackgroundObject>().property("Fill", &KBackgroundObject::fill);
    return table;
}

HRESULT KBackgroundObject::fill(VARIANT *result)
{
    // A client can keep this object after deleting the slide, so the slide is checked again before
    // a fill is handed out.
    if (!slideExists())
        return E_FAIL;
    return returnObject(new KFillObject(m_pDocument, m_nSlideId), result);
}

const KDispatchTable<KFillObject> &KFillObject::dispatchTable()
{
    static const auto table = KDispatchTable<KFillObject>().method("UserPicture", &KFillObject::userPicture,
                                                                   {VT_BSTR});
    return table;
}

HRESULT KFillObject::userPicture(const KArguments &arguments, VARIANT *)
{
    QString error;
    // The document looks up the slide and takes the picture in one step; whatever reason it gives
    // for refusing becomes the message of the call.
    if (!m_pDocument->setBackgroundPicture(m_nSlideId, arguments.text(0), &error))
        return fail(E_FAIL, error);
    return S_OK;
}
