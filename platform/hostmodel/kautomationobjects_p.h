// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdispatchobject.h"

#include <memory>

// Declares the automation objects a client meets, layered by what they stand for: the host as a
// whole, one document, or one slide of a document. Document objects share ownership of their
// document, and slide objects add the id of their slide. Each class supplies a static dispatch
// table that ties member names to its functions; getters and methods answer through a VARIANT, and
// setters take one already coerced to the declared type.
class KHostDocument;

// Answers QueryInterface on slide objects, so the host's own code can find the slide
// behind an IDispatch it is handed. Not an interface any client may use.
extern const IID IID_KHostSlide;

using KDocumentPointer = std::shared_ptr<KHostDocument>;

// Holds no state; each call asks the host afresh.
class KApplicationObject : public KDispatchObject<KApplicationObject>
{
public:
    static const KDispatchTable<KApplicationObject> &dispatchTable();
    HRESULT presentations(VARIANT *result);
    HRESULT activePresentation(VARIANT *result);
};

// Reads the host's current list on each call, so presentations opened or closed later show up in
// an existing object.
class KPresentationsObject : public KDispatchObject<KPresentationsObject>
{
public:
    static const KDispatchTable<KPresentationsObject> &dispatchTable();
    HRESULT add(const KArguments &arguments, VARIANT *result);
    HRESULT count(VARIANT *result);
    HRESULT item(const KArguments &arguments, VARIANT *result);
};

// Objects that live on one document; every call fails once the document is closed.
template<typename T>
class KDocumentObject : public KDispatchObject<T>
{
public:
    explicit KDocumentObject(KDocumentPointer document)
        : m_pDocument(std::move(document))
    {
    }

protected:
    // Shared ownership keeps the document's memory valid for a client that still holds an object
    // after the presentation is closed.
    KDocumentPointer m_pDocument;
};

class KPresentationObject : public KDocumentObject<KPresentationObject>
{
public:
    using KDocumentObject::KDocumentObject;
    static const KDispatchTable<KPresentationObject> &dispatchTable();
    HRESULT slides(VARIANT *result);
    HRESULT pageSetup(VARIANT *result);
    HRESULT name(VARIANT *result);
    HRESULT path(VARIANT *result);
    HRESULT saveAs(const KArguments &arguments, VARIANT *result);
    // Closes the document for all objects that share it, not just for this one.
    HRESULT close(const KArguments &arguments, VARIANT *result);
};

class KSlidesObject : public KDocumentObject<KSlidesObject>
{
public:
    using KDocumentObject::KDocumentObject;
    static const KDispatchTable<KSlidesObject> &dispatchTable();
    HRESULT count(VARIANT *result);
    HRESULT item(const KArguments &arguments, VARIANT *result);
    // The position is 1-based and may be one past the last slide; the new slide is the result.
    HRESULT add(const KArguments &arguments, VARIANT *result);
};

class KPageSetupObject : public KDocumentObject<KPageSetupObject>
{
public:
    using KDocumentObject::KDocumentObject;
    static const KDispatchTable<KPageSetupObject> &dispatchTable();
    HRESULT slideWidth(VARIANT *result);
    // Reads fltVal, so the VARIANT must hold a VT_R4.
    HRESULT setSlideWidth(const VARIANT &value);
    HRESULT slideHeight(VARIANT *result);
    HRESULT setSlideHeight(const VARIANT &value);
};

// Slide, background and fill all stand for one slide of a document.
template<typename T>
class KSlidePartObject : public KDocumentObject<T>
{
public:
    // The id is stored without a check; members find out whether the slide exists when they are
    // called.
    KSlidePartObject(KDocumentPointer document, int slideId)
        : KDocumentObject<T>(std::move(document))
        , m_nSlideId(slideId)
    {
    }
    // Together with document(), this lets host code that got hold of the wrapper find the slide
    // itself.
    int slideId() const { return m_nSlideId; }
    const KDocumentPointer &document() const { return this->m_pDocument; }

protected:
    // Becomes false once the slide is removed from the document, even though this object lives on.
    bool slideExists() const;
    // An id rather than a position, so it survives reordering caused by inserts and deletions.
    int m_nSlideId;
};

class KSlideObject : public KSlidePartObject<KSlideObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KSlideObject> &dispatchTable();
    HRESULT deleteSlide(const KArguments &arguments, VARIANT *result);
    HRESULT followMasterBackground(VARIANT *result);
    HRESULT setFollowMasterBackground(const VARIANT &value);
    HRESULT background(VARIANT *result);

protected:
    // Answers IID_KHostSlide with this object and any other id with null.
    void *findInterface(REFIID riid) override;
};

class KBackgroundObject : public KSlidePartObject<KBackgroundObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KBackgroundObject> &dispatchTable();
    HRESULT fill(VARIANT *result);
};

class KFillObject : public KSlidePartObject<KFillObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KFillObject> &dispatchTable();
    // Takes the path of the picture as its only argument and returns no value.
    HRESULT userPicture(const KArguments &arguments, VARIANT *result);
};
