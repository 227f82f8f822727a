// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpresentationobject_p.h"

#include "kautomation_p.h"
#include "kdispatchresult.h"
#include "kdocumentpropertiesobject_p.h"
#include "khostapplication.h"
#include "khostdocument.h"
#include "kpagesetupobject_p.h"
#include "ksectionpropertiesobject_p.h"
#include "kslideshowsettingsobject_p.h"
#include "kslidesobject_p.h"

#include <khostsettings.h>
#include <kpptxwriter.h>
#include <QDir>

using namespace KAutomation;

namespace {

// The one file format this host writes presentations in.
constexpr LONG SaveAsPresentation = 1;

} // namespace

// The table is built on the first call and shared by all presentation objects. It ties the names
// that scripts use to the methods below; properties given without a setter have only their getter
// here.
const KDispatchTable<KPresentationObject> &KPresentationObject::dispatchTable()
{
    static const auto table = KDispatchTable<KPresentationObject>()
                                  .property("Slides", &KPresentationObject::slides)
                                  .property("PageSetup", &KPresentationObject::pageSetup)
                                  .property("Name", &KPresentationObject::name)
                                  .property("Path", &KPresentationObject::path)
                                  .property("PictureLosses", &KPresentationObject::pictureLosses)
                                  .property("SlideShowSettings", &KPresentationObject::slideShowSettings)
                                  .property("SectionProperties", &KPresentationObject::sectionProperties)
                                  .property("DocumentProperties", &KPresentationObject::documentProperties)
                                  .method("SaveAs", &KPresentationObject::saveAs, {VT_BSTR, VT_I4, VT_I4}, 1)
                                  .method("Close", &KPresentationObject::close);
    return table;
}

// The new object gets the same document pointer, so what a script does through it acts on this
// document and not on a copy. A closed document hands out no such objects, and the getters below
// that return objects keep the same rule.
HRESULT KPresentationObject::slides(VARIANT *result)
{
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

// Has no test for a closed document, unlike its neighbours: a script can still ask for the name
// after Close, and saveAs() puts it in its message for that case.
HRESULT KPresentationObject::name(VARIANT *result)
{
    return returnText(m_pDocument->name(), result);
}

// Answers after Close as well, like the name.
HRESULT KPresentationObject::path(VARIANT *result)
{
    return returnText(m_pDocument->folder(), result);
}

HRESULT KPresentationObject::pictureLosses(VARIANT *result)
{
    if (m_pDocument->isClosed())
        return E_FAIL;
    // The report has one entry per kind of loss; an empty report gives an empty text, not an
    // error.
    return returnText(m_pDocument->lossReport().join(QLatin1Char('\n')), result);
}

HRESULT KPresentationObject::slideShowSettings(VARIANT *result)
{
    if (m_pDocument->isClosed())
        return E_FAIL;
    return returnObject(new KSlideShowSettingsObject(m_pDocument), result);
}

HRESULT KPresentationObject::sectionProperties(VARIANT *result)
{
    if (m_pDocument->isClosed())
        return E_FAIL;
    return returnObject(new KSectionPropertiesObject(m_pDocument), result);
}

HRESULT KPresentationObject::documentProperties(VARIANT *result)
{
    if (m_pDocument->isClosed())
        return E_FAIL;
    return returnObject(new KDocumentPropertiesObject(m_pDocument), result);
}

// Works in three stages: check the arguments and options, gather the slides, write the file. The
// document's file path changes only after the write succeeded, so a save that fails at any stage
// leaves it as it was.
HRESULT KPresentationObject::saveAs(const KArguments &arguments, VARIANT *)
{
    if (m_pDocument->isClosed())
        return fail(E_FAIL, QStringLiteral("%1 is already closed").arg(m_pDocument->name()));
    const QString target = QDir::fromNativeSeparators(arguments.text(0));
    if (target.isEmpty())
        return E_INVALIDARG;
    // A missing format counts as the supported one; any other number is refused before slides are
    // gathered.
    if (arguments.integer(1, SaveAsPresentation) != SaveAsPresentation)
        return fail(E_INVALIDARG, QStringLiteral("unsupported file format %1").arg(arguments.integer(1)));
    bool keepLinks = true;
    bool keepProperties = true;
    bool keepText = true;
    QString optionError;
    // The chain stops at the first option that cannot be read, so the error text is about that
    // one. The save then fails, because going on could keep links, properties or text the user
    // meant to leave out.
    if (!KHostSettings::flag(KHostSettings::KeepLinks, true, &keepLinks, &optionError)
        || !KHostSettings::flag(KHostSettings::KeepProperties, true, &keepProperties, &optionError)
        || !KHostSettings::flag(KHostSettings::KeepText, true, &keepText, &optionError))
        return fail(E_INVALIDARG, optionError);
    QVector<KPptxPictureSlide> pictures;
    pictures.reserve(m_pDocument->slideCount());
    for (int i = 0; i < m_pDocument->slideCount(); ++i) {
        const KHostSlide &slide = m_pDocument->slideAt(i);
        // One slide taken from another file is enough to refuse the whole save. The test runs
        // while the slides are gathered, so nothing has been written by then.
        if (slide.nSourceNumber > 0)
            return fail(E_NOTIMPL, QStringLiteral("%1 holds slides of another file; this host saves "
                                                  "only presentations it built")
                                       .arg(m_pDocument->name()));
        // A slide that follows the master's background passes an empty path in place of a picture.
        // The braces fill only the leading fields; the rest are set on the appended element below.
        pictures.append({slide.bFollowMasterBackground ? QString() : m_pDocument->storedPicturePath(i), slide.bHidden,
                         slide.strNotes});
        pictures.last().transition = slide.transition;
        if (keepLinks)
            pictures.last().links = slide.links;
        // A link without words of its own is known by its address.
        for (KPptxLink &link : pictures.last().links)
            link.strWords = !keepText ? QString() : link.strWords.isEmpty() ? link.strAddress : link.strWords;
        // Without this option the title and text stay empty, in step with the link words blanked
        // above, where the address is not used as a substitute either.
        if (keepText) {
            pictures.last().strTitle = slide.strTitle;
            pictures.last().strText = slide.strText;
        }
    }
    // A local copy: emptying its properties affects the file being written and leaves the
    // document's own in place for a later save with the option on.
    KPptxPresentationState presentation = m_pDocument->presentationState();
    if (!keepProperties)
        presentation.properties = KPptxProperties();
    // This host never replaces a file: a taken name fails with E_FILE_EXISTS, so that two
    // exports finishing the same name cannot both end in one file.
    QString error;
    // Tells a taken name from other failures, so that the caller gets E_FILE_EXISTS and can try
    // another name. The function passed last lets the writer ask whether the host was cancelled.
    bool exists = false;
    if (!KPptxWriter::write(target, m_pDocument->slideWidthEmu(), m_pDocument->slideHeightEmu(), pictures,
                            presentation, &error, &exists, [] { return host().isCancelled(); }))
        return fail(exists ? E_FILE_EXISTS : E_FAIL, error);
    m_pDocument->setFilePath(target);
    // Comes after the write, so a failed save logs no losses.
    host().logLosses();
    return S_OK;
}

HRESULT KPresentationObject::close(const KArguments &, VARIANT *)
{
    // A second Close fails instead of passing silently, and the host is not asked to close the
    // same document twice.
    if (m_pDocument->isClosed())
        return E_FAIL;
    host().closePresentation(m_pDocument);
    return S_OK;
}
