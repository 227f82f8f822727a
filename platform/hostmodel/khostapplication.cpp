// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostapplication.h"

#include "kapplicationobject_p.h"
#include "kbackgroundsliderenderer.h"
#include "kdecksliderenderer.h"
#include "khostdocument.h"
#include "khostlog_p.h"
#include "kpictureresolution.h"
#include "kpresentationobject_p.h"
#include "kslideobject_p.h"

#include <kencodedpictures.h>
#include <kpptxreader.h>

#include <QFileInfo>
#include <QtMath>

#include <algorithm>

namespace {

// The size a new presentation starts with: 16:9, 13.333 x 7.5 inches.
constexpr qint64 DefaultSlideWidthEmu = 12192000;
// At 914400 EMU to the inch, 7.5 inches come to 7.5 x 914400 = 6858000.
constexpr qint64 DefaultSlideHeightEmu = 6858000;
constexpr int BlankLayout = 12;

} // namespace

// The one application object is built on the first call and handed out by reference from then on.
KHostApplication &KHostApplication::instance()
{
    static KHostApplication application;
    return application;
}

// Returns null when the reader fails, with nothing registered; the reader gets errorMessage to
// fill. It is also given a callback on isCancelled(), so that cancel() can reach a read that is
// still under way. On success the document becomes the active one.
std::shared_ptr<KHostDocument> KHostApplication::openPresentation(const QString &filePath,
                                                                  QString *errorMessage)
{
    KPptxDeck deck;
    if (!KPptxReader::read(filePath, &deck, errorMessage, [this] { return isCancelled(); }))
        return nullptr;
    const QFileInfo file(filePath);
    auto document = std::make_shared<KHostDocument>(
        file.fileName(), deck.slideWidthEmu, deck.slideHeightEmu,
        std::make_unique<KDeckSlideRenderer>(file.absoluteFilePath(), deck));
    document->setFilePath(file.absoluteFilePath());
    // The slides go in before the document is registered, because addPresentation calls the
    // observer, which should find a complete document.
    document->appendSourceDeck(deck);
    addPresentation(document, true);
    return document;
}

// The observer runs while m_documentsMutex is held, and a std::mutex cannot be locked twice by one
// thread. An observer must therefore not add, close or cancel from within its call.
void KHostApplication::addPresentation(const std::shared_ptr<KHostDocument> &document, bool activate)
{
    const std::lock_guard<std::mutex> lock(m_documentsMutex);
    // cancel() sets the flag and walks the list under this same mutex. A document is thus either
    // in the list when cancel() walks it or meets the raised flag here, and cannot slip between
    // the two.
    if (m_bCancelled)
        document->cancelRendering();
    m_documents.append(document);
    if (activate)
        m_pActive = document;
    notifyObserver();
}

// The counter is raised before it is used and is not lowered on closing, so a name such as
// "Presentation3" does not come back after that document is closed.
std::shared_ptr<KHostDocument> KHostApplication::newPresentation(bool withWindow)
{
    auto document = std::make_shared<KHostDocument>(
        QStringLiteral("Presentation%1").arg(++m_nUntitled), DefaultSlideWidthEmu,
        DefaultSlideHeightEmu, std::make_unique<KBackgroundSlideRenderer>());
    document->insertSlide(0, BlankLayout);
    // A presentation without a window never becomes the active one.
    addPresentation(document, withWindow);
    return document;
}

// Objects that still share the document keep it alive after this; they find it without slides, so
// their lookups by slide id fail.
void KHostApplication::closePresentation(const std::shared_ptr<KHostDocument> &document)
{
    document->close();
    const std::lock_guard<std::mutex> lock(m_documentsMutex);
    m_documents.removeAll(document);
    // The last document left in the list takes over: with A, B and C open and B active, closing B
    // makes C active. Without any left, the active one is null.
    if (m_pActive == document)
        m_pActive = m_documents.isEmpty() ? nullptr : m_documents.last();
    notifyObserver();
}

// Closes from the last added to the first. The mutex is not taken here, since closePresentation
// locks it for each document.
void KHostApplication::closeAll()
{
    while (!m_documents.isEmpty())
        closePresentation(m_documents.last());
}

// The flag stays up until clearCancel(), so documents added in the meantime are cancelled as well.
void KHostApplication::cancel()
{
    const std::lock_guard<std::mutex> lock(m_documentsMutex);
    m_bCancelled = true;
    for (const std::shared_ptr<KHostDocument> &document : qAsConst(m_documents))
        document->cancelRendering();
}

// Lowers the flag only; documents already told to stop are not touched.
void KHostApplication::clearCancel()
{
    m_bCancelled = false;
}

std::shared_ptr<KHostDocument> KHostApplication::activePresentation() const
{
    return m_pActive;
}

// A document that is already active, or is not in the list because it was closed, changes nothing
// and does not call the observer.
void KHostApplication::activatePresentation(const std::shared_ptr<KHostDocument> &document)
{
    if (m_pActive == document || !m_documents.contains(document))
        return;
    m_pActive = document;
    notifyObserver();
}

IDispatch *KHostApplication::createApplicationObject() const
{
    return new KApplicationObject;
}

IDispatch *KHostApplication::createPresentationObject(const std::shared_ptr<KHostDocument> &document) const
{
    return new KPresentationObject(document);
}

// Tells three cases apart: null for an object that does not answer to IID_KHostSlide, a document
// with index -1 for a slide since deleted, and a document with a valid index. The index is left
// unwritten in the first case.
std::shared_ptr<KHostDocument> KHostApplication::findSlide(IDispatch *slide, int *index) const
{
    KSlideObject *object = nullptr;
    if (!slide || FAILED(slide->QueryInterface(IID_KHostSlide, reinterpret_cast<void **>(&object))))
        return nullptr;
    KDocumentPointer document = object->document();
    *index = document->indexOf(object->slideId());
    // QueryInterface added a reference, which is given back once the id has been read; the
    // document stays alive through its own shared pointer.
    object->Release();
    return document;
}

// A foreign or deleted slide counts as ready, as waiting would not change it; renderSlide then
// returns the error.
bool KHostApplication::isSlideReady(IDispatch *slide, int waitMs)
{
    int index = -1;
    const KDocumentPointer document = findSlide(slide, &index);
    if (!document || index < 0)
        return true;
    document->prepareRenderingInBackground();
    return document->isRenderReady(index, waitMs);
}

void KHostApplication::setPresentationsObserver(std::function<void()> observer)
{
    m_observer = std::move(observer);
}

void KHostApplication::notifyObserver() const
{
    if (m_observer)
        m_observer();
}

HRESULT KHostApplication::renderSlide(IDispatch *slide, float scale, QImage *image, QString *reason)
{
    // Written as a negated comparison so that a NaN scale is refused along with zero and negative
    // ones.
    if (!image || !(scale > 0))
        return E_INVALIDARG;
    int index = -1;
    const KDocumentPointer document = findSlide(slide, &index);
    if (!document)
        return E_INVALIDARG;
    // The reason is optional, but the last error is set either way. The argument checks above
    // return without touching either.
    const auto fail = [this, reason](const QString &why, const QString &message) {
        if (reason)
            *reason = why;
        setLastError(message);
    };
    if (index < 0) {
        fail(QStringLiteral("the slide was deleted"), QStringLiteral("the slide to render was deleted"));
        return E_FAIL;
    }
    KPictureResolution resolution;
    QString error;
    if (!KPictureResolution::forSlide(document->slideWidthEmu(), document->slideHeightEmu(), scale, &resolution,
                                      &error)) {
        fail(error, error);
        return E_INVALIDARG;
    }
    *image = document->renderSlide(index, resolution.pixelSize, resolution.dotsPerInch);
    // The plug-in saves the picture at once, through the host's PNG writer.
    KEncodedPictures::handOut(*image);
    if (image->isNull()) {
        const QString why = document->renderError();
        fail(why, QStringLiteral("slide %1 of %2 was not rendered: %3").arg(index + 1).arg(document->name(), why));
        return E_FAIL;
    }
    // Weak pointers have no comparison of their own, so each is locked first; one whose document
    // is gone gives null and matches nothing. Being weak, the list does not keep closed documents
    // alive, and each document enters it once.
    const auto isDocument = [&document](const std::weak_ptr<KHostDocument> &drawn) { return drawn.lock() == document; };
    if (std::none_of(m_drawnDocuments.begin(), m_drawnDocuments.end(), isDocument))
        m_drawnDocuments.append(document);
    return S_OK;
}

// Reports on the documents drawn since the last call and then forgets them, so a loss is not
// repeated unless its document is drawn again.
void KHostApplication::logLosses()
{
    for (const std::weak_ptr<KHostDocument> &drawn : qAsConst(m_drawnDocuments)) {
        if (const std::shared_ptr<KHostDocument> document = drawn.lock()) {
            for (const QString &loss : document->lossReport())
                qCWarning(lcHost).noquote() << QStringLiteral("%1: %2").arg(document->name(), loss);
        }
    }
    m_drawnDocuments.clear();
}

void KHostApplication::clearLastError()
{
    m_strLastError.clear();
}

// Puts a message back without logging it, unlike setLastError.
void KHostApplication::restoreLastError(const QString &message)
{
    m_strLastError = message;
}

void KHostApplication::setLastError(const QString &message)
{
    m_strLastError = message;
    qCWarning(lcHost).noquote() << message;
}
