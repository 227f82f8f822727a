// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildimagepresentation.h"

#include "ktemporarypicture.h"
#include "outputfilename.h"

#include <hostaccessors.h>
#include <kdispatchdriver.h>
#include <kxmiddleware.h>

#include <QEventLoop>
#include <QImage>
#include <QVector>

#include <initializer_list>
#include <vector>

namespace {

// Values of the host's object model.
constexpr LONG BlankSlideLayout = 12;
constexpr LONG SaveAsPresentation = 1;
constexpr LONG EmbedFontsMixed = -2;
// The body of a notes page, after the slide's picture.
constexpr LONG NotesBodyPlaceholder = 2;
// How many names after the one asked for are tried when each is taken.
constexpr int MaxAlternativeNames = 1000;

// A driver with its own reference on the object a result VARIANT holds; false if it holds none.
bool takeObject(const KScopedVariant &result, KDispatchDriver &driver)
{
    driver = KDispatchDriver(KComPtr<IDispatch>::shared(result.dispatch()));
    return !driver.isNull();
}

// Closes the presentation it watches when a run ends early, so that no hidden
// presentation is left open in the host.
class KUnsavedPresentationGuard
{
public:
    explicit KUnsavedPresentationGuard(KDispatchDriver &presentation)
        : m_presentation(presentation)
    {
    }
    ~KUnsavedPresentationGuard()
    {
        if (m_bArmed)
            m_presentation.invokeMethod(QStringLiteral("Close"), nullptr);
    }
    void disarm() { m_bArmed = false; }

private:
    KDispatchDriver &m_presentation;
    bool m_bArmed = true;
};

// Records why the run stops; the caller may not want to know.
bool failed(KBuildFailure *failure, KBuildFailure::Cause cause, int slide = 0, const QString &hostReason = QString())
{
    if (failure)
        *failure = {cause, slide, hostReason};
    return false;
}

enum class SlideOutcome { Done, Failed };

// The text of a slide's speaker notes: the body placeholder of its notes page.
bool notesText(KDispatchDriver &slide, KDispatchDriver *range)
{
    KDispatchDriver page;
    KDispatchDriver shapes;
    KDispatchDriver placeholders;
    KScopedVariant body = KScopedVariant::integer(NotesBodyPlaceholder);
    KScopedVariant found;
    KDispatchDriver placeholder;
    KDispatchDriver frame;
    return SUCCEEDED(slide.getDispatchProperty(QStringLiteral("NotesPage"), &page))
           && SUCCEEDED(page.getDispatchProperty(QStringLiteral("Shapes"), &shapes))
           && SUCCEEDED(shapes.getDispatchProperty(QStringLiteral("Placeholders"), &placeholders))
           && SUCCEEDED(placeholders.invokeMethod1(QStringLiteral("Item"), body.get(), found.get()))
           && takeObject(found, placeholder)
           && SUCCEEDED(placeholder.getDispatchProperty(QStringLiteral("TextFrame"), &frame))
           && SUCCEEDED(frame.getDispatchProperty(QStringLiteral("TextRange"), range));
}

// Copies properties from one object to another, as the host gives them. A property the
// host does not have, or will not take, is left as it was.
void copyProperties(KDispatchDriver &from, KDispatchDriver &to, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        KScopedVariant value;
        if (SUCCEEDED(from.getVariantProperty(QLatin1String(name), value.get())))
            to.putProperty(QLatin1String(name), value.get());
    }
}

// The same part (a transition, settings, ...) of two objects, for copying between them.
bool bothParts(KDispatchDriver &from, KDispatchDriver &to, const QString &part, KDispatchDriver *fromPart,
               KDispatchDriver *toPart)
{
    return SUCCEEDED(from.getDispatchProperty(part, fromPart))
           && SUCCEEDED(to.getDispatchProperty(part, toPart));
}

// The same collection of two objects, and how many items the source one holds; false
// when it holds none, or gives a count no collection can have.
bool bothCollections(KDispatchDriver &from, KDispatchDriver &to, const QString &part, KDispatchDriver *fromPart,
                     KDispatchDriver *toPart, int *count)
{
    return bothParts(from, to, part, fromPart, toPart)
           && SUCCEEDED(fromPart->getIntProperty(QStringLiteral("Count"), count)) && *count > 0;
}

// The source slide's link areas, over the same bounds and with the same actions.
void copyLinkAreas(KDispatchDriver &source, KDispatchDriver &slide)
{
    KDispatchDriver sourceAreas;
    KDispatchDriver newAreas;
    int count = 0;
    if (!bothCollections(source, slide, QStringLiteral("LinkAreas"), &sourceAreas, &newAreas, &count))
        return;
    for (int i = 1; i <= count; ++i) {
        KScopedVariant index = KScopedVariant::integer(i);
        KScopedVariant found;
        KDispatchDriver area;
        if (FAILED(sourceAreas.invokeMethod1(QStringLiteral("Item"), index.get(), found.get()))
            || !takeObject(found, area))
            continue;
        KScopedVariant bounds[4];
        const char *const sides[] = {"Left", "Top", "Width", "Height"};
        bool placed = true;
        for (int side = 0; side < 4; ++side)
            placed = placed && SUCCEEDED(area.getVariantProperty(QLatin1String(sides[side]), bounds[side].get()));
        // Borrowed views for the call; the scoped variants keep ownership.
        VARIANT callArguments[] = {*bounds[0].get(), *bounds[1].get(), *bounds[2].get(), *bounds[3].get()};
        KScopedVariant added;
        KDispatchDriver newArea;
        if (placed && SUCCEEDED(newAreas.invokeMethodN(QStringLiteral("Add"), callArguments, 4, added.get()))
            && takeObject(added, newArea))
            copyProperties(area, newArea, {"Action", "Address", "SlideNumber", "Hover", "TextToDisplay"});
    }
}

// Carries over what a picture cannot show: whether the slide is left out of the show, how
// it enters and advances, its links, its title and words for readers, and its speaker
// notes as text. A host without these
// members keeps none of them, and the run goes on.
void copySlideState(KDispatchDriver &source, KDispatchDriver &slide)
{
    KDispatchDriver sourceTransition;
    KDispatchDriver newTransition;
    if (bothParts(source, slide, QStringLiteral("SlideShowTransition"), &sourceTransition, &newTransition))
        copyProperties(sourceTransition, newTransition,
                       {"Hidden", "EntryEffect", "Duration", "AdvanceOnClick", "AdvanceTime", "AdvanceOnTime"});
    copyLinkAreas(source, slide);
    // What readers and search find of the slide, whose picture holds no words.
    copyProperties(source, slide, {"Title", "AlternativeText"});

    KDispatchDriver sourceNotes;
    KDispatchDriver newNotes;
    QString notes;
    // A new slide starts without notes, so empty ones need no call.
    if (notesText(source, &sourceNotes) && SUCCEEDED(sourceNotes.getStringProperty(QStringLiteral("Text"), &notes))
        && !notes.isEmpty() && notesText(slide, &newNotes)) {
        KScopedVariant text = KScopedVariant::text(notes);
        newNotes.putProperty(QStringLiteral("Text"), text.get());
    }
}

// One slide of the new presentation, with the picture of source slide `number`.
SlideOutcome addPictureSlide(KDispatchDriver &newSlides, KDispatchDriver &sourceSlides, int number,
                             float scale, const QString &directory, KBuildFailure *failure)
{
    KScopedVariant arguments[] = {KScopedVariant::integer(number),
                                  KScopedVariant::integer(BlankSlideLayout)};
    // Borrowed views for the call; the scoped variants keep ownership.
    VARIANT callArguments[] = {*arguments[0].get(), *arguments[1].get()};
    KScopedVariant added;
    KDispatchDriver slide;
    if (FAILED(newSlides.invokeMethodN(QStringLiteral("Add"), callArguments, 2, added.get()))
        || !takeObject(added, slide)) {
        failed(failure, KBuildFailure::HostRefused, number, newSlides.lastErrorText());
        return SlideOutcome::Failed;
    }

    KScopedVariant followMaster = KScopedVariant::boolean(false);
    slide.putProperty(QStringLiteral("FollowMasterBackground"), followMaster.get());

    // Without a source slide, a background or a fill there is no picture to set, and a
    // blank slide would be a silent loss: the slide counts as one the host cannot draw.
    const auto notDrawn = [failure, number](const KDispatchDriver &refusing) {
        failed(failure, KBuildFailure::SlideNotDrawn, number, refusing.lastErrorText());
        return SlideOutcome::Failed;
    };
    KScopedVariant index = KScopedVariant::integer(number);
    KScopedVariant source;
    KDispatchDriver sourceSlide;
    if (FAILED(sourceSlides.invokeMethod1(QStringLiteral("Item"), index.get(), source.get()))
        || !takeObject(source, sourceSlide))
        return notDrawn(sourceSlides);
    copySlideState(sourceSlide, slide);
    KDispatchDriver background;
    KDispatchDriver fill;
    if (FAILED(slide.getDispatchProperty(QStringLiteral("Background"), &background)))
        return notDrawn(slide);
    if (FAILED(background.getDispatchProperty(QStringLiteral("Fill"), &fill)))
        return notDrawn(background);

    // Lets the dialog breathe: a cancel click is delivered here. Only what is pending is
    // handled, so a run never waits for an event that nobody sends.
    QEventLoop loop;
    loop.processEvents(QEventLoop::AllEvents);

    // A slide left without its picture would be a silent loss in a file that looks complete.
    QImage image;
    abiExportSlide2Image(source.dispatch(), &image, scale, false);
    if (image.isNull()) {
        failed(failure, KBuildFailure::SlideNotDrawn, number);
        return SlideOutcome::Failed;
    }

    KTemporaryPicture picture;
    if (!picture.write(directory, number, image)) {
        failed(failure, KBuildFailure::PictureNotWritten, number);
        return SlideOutcome::Failed;
    }
    KScopedVariant path = KScopedVariant::text(picture.path());
    if (FAILED(fill.invokeMethod1(QStringLiteral("UserPicture"), path.get(), nullptr))) {
        failed(failure, KBuildFailure::HostRefused, number, fill.lastErrorText());
        return SlideOutcome::Failed;
    }
    return SlideOutcome::Done;
}

// Gives the new presentation the slide size of the active one.
bool copySlideSize(KDispatchDriver &newPresentation)
{
    KDispatchDriver activePresentation;
    KDispatchDriver sourcePageSetup;
    KDispatchDriver newPageSetup;
    getActivePresentation(&activePresentation);
    if (activePresentation.isNull()
        || FAILED(activePresentation.getDispatchProperty(QStringLiteral("PageSetup"),
                                                         &sourcePageSetup))
        || FAILED(newPresentation.getDispatchProperty(QStringLiteral("PageSetup"),
                                                      &newPageSetup)))
        return false;
    KScopedVariant height;
    KScopedVariant width;
    return SUCCEEDED(sourcePageSetup.getVariantProperty(QStringLiteral("SlideHeight"), height.get()))
           && SUCCEEDED(sourcePageSetup.getVariantProperty(QStringLiteral("SlideWidth"), width.get()))
           && SUCCEEDED(newPageSetup.putProperty(QStringLiteral("SlideHeight"), height.get()))
           && SUCCEEDED(newPageSetup.putProperty(QStringLiteral("SlideWidth"), width.get()));
}

// The source's sections, with the same names over the same slides.
void copySections(KDispatchDriver &source, KDispatchDriver &target)
{
    KDispatchDriver sourceSections;
    KDispatchDriver newSections;
    int count = 0;
    if (!bothCollections(source, target, QStringLiteral("SectionProperties"), &sourceSections, &newSections, &count))
        return;
    std::vector<KScopedVariant> names(count);
    QVector<LONG> slideCounts(count, 0);
    for (int i = 0; i < count; ++i) {
        KScopedVariant index = KScopedVariant::integer(i + 1);
        KScopedVariant slides;
        if (FAILED(sourceSections.invokeMethod1(QStringLiteral("Name"), index.get(), names[size_t(i)].get()))
            || FAILED(sourceSections.invokeMethod1(QStringLiteral("SlidesCount"), index.get(), slides.get()))
            || slides.get()->vt != VT_I4)
            return;
        slideCounts[i] = slides.get()->lVal;
    }
    // Sections that hold slides start before their first one; empty ones have no slide to
    // start before, so they go in afterwards by their number, when those before them are there.
    const auto add = [&newSections](const QString &method, LONG place, KScopedVariant &name) {
        KScopedVariant position = KScopedVariant::integer(place);
        // Borrowed views for the call; the scoped variants keep ownership.
        VARIANT callArguments[] = {*position.get(), *name.get()};
        return SUCCEEDED(newSections.invokeMethodN(method, callArguments, 2, nullptr));
    };
    LONG firstSlide = 1;
    for (int i = 0; i < count; ++i) {
        if (slideCounts[i] > 0 && !add(QStringLiteral("AddBeforeSlide"), firstSlide, names[size_t(i)]))
            return;
        firstSlide += qMax<LONG>(0, slideCounts[i]);
    }
    for (int i = 0; i < count; ++i) {
        if (slideCounts[i] <= 0 && !add(QStringLiteral("AddSection"), i + 1, names[size_t(i)]))
            return;
    }
}

// What the presentation says of itself as a whole: how its slide show runs, its sections
// and its document properties. The host decides which of them a saved deck keeps.
void copyPresentationState(KDispatchDriver &newPresentation)
{
    KDispatchDriver activePresentation;
    getActivePresentation(&activePresentation);
    if (activePresentation.isNull())
        return;
    KDispatchDriver sourceSettings;
    KDispatchDriver newSettings;
    if (bothParts(activePresentation, newPresentation, QStringLiteral("SlideShowSettings"), &sourceSettings,
                  &newSettings))
        copyProperties(sourceSettings, newSettings, {"LoopUntilStopped", "ShowType", "AdvanceMode"});
    KDispatchDriver sourceProperties;
    KDispatchDriver newProperties;
    if (bothParts(activePresentation, newPresentation, QStringLiteral("DocumentProperties"), &sourceProperties,
                  &newProperties))
        copyProperties(sourceProperties, newProperties,
                       {"Title", "Subject", "Author", "Keywords", "Category", "Language"});
    copySections(activePresentation, newPresentation);
}

// Saves under the first free name of the one asked for and its alternatives, and tells
// which one it was. A host may replace files on "SaveAs", so a taken name is skipped
// beforehand; one that is taken meanwhile makes a careful host refuse, and then the
// next name is tried.
HRESULT saveUnderFreeName(KDispatchDriver &newPresentation, QString *outputPath)
{
    const QString requested = *outputPath;
    HRESULT saved = E_FILE_EXISTS;
    for (int attempt = 1; attempt <= MaxAlternativeNames + 1 && saved == E_FILE_EXISTS; ++attempt) {
        const QString candidate = attempt == 1 ? requested : alternativeImagePresentationPath(requested, attempt);
        if (isNameTaken(candidate))
            continue;
        KScopedVariant saveArguments[] = {KScopedVariant::text(candidate),
                                          KScopedVariant::integer(SaveAsPresentation),
                                          KScopedVariant::integer(EmbedFontsMixed)};
        // Borrowed views for the call; the scoped variants keep ownership.
        VARIANT callArguments[] = {*saveArguments[0].get(), *saveArguments[1].get(),
                                   *saveArguments[2].get()};
        saved = newPresentation.invokeMethodN(QStringLiteral("SaveAs"), callArguments, 3, nullptr);
        if (SUCCEEDED(saved))
            *outputPath = candidate;
    }
    return saved;
}

} // namespace

bool buildImagePresentation(const QString &directory, QString *outputPath,
                            const std::function<void()> &showProgress,
                            const std::function<bool()> &isCancelled,
                            const std::function<void(int slide, int count)> &showSlideProgress,
                            KBuildFailure *failure)
{
    KDispatchDriver sourceSlides;
    getActiveSlides(&sourceSlides);
    if (sourceSlides.isNull())
        return failed(failure, KBuildFailure::HostRefused);

    KDispatchDriver application = getApplicationDispatch();
    KDispatchDriver presentations;
    if (application.isNull()
        || FAILED(application.getDispatchProperty(QStringLiteral("Presentations"),
                                                  &presentations)))
        return failed(failure, KBuildFailure::HostRefused, 0, application.lastErrorText());
    KScopedVariant withWindow = KScopedVariant::boolean(false);
    KScopedVariant created;
    KDispatchDriver newPresentation;
    if (FAILED(presentations.invokeMethod1(QStringLiteral("Add"), withWindow.get(), created.get()))
        || !takeObject(created, newPresentation))
        return failed(failure, KBuildFailure::HostRefused, 0, presentations.lastErrorText());
    KUnsavedPresentationGuard guard(newPresentation);

    KDispatchDriver newSlides;
    if (FAILED(newPresentation.getDispatchProperty(QStringLiteral("Slides"), &newSlides)))
        return failed(failure, KBuildFailure::HostRefused, 0, newPresentation.lastErrorText());
    {
        // A new presentation starts with one slide of its own; it must not stay.
        KScopedVariant first = KScopedVariant::integer(1);
        KScopedVariant initial;
        if (SUCCEEDED(newSlides.invokeMethod1(QStringLiteral("Item"), first.get(), initial.get()))
            && initial.dispatch()) {
            KDispatchDriver initialSlide;
            takeObject(initial, initialSlide);
            initialSlide.invokeMethod(QStringLiteral("Delete"), nullptr);
        }
    }

    showProgress();
    const float scale = slideRenderingScale();
    int count = 0;
    if (FAILED(sourceSlides.getIntProperty(QStringLiteral("Count"), &count)))
        count = 0;

    for (int number = 1; number <= count; ++number) {
        if (isCancelled())
            return false;
        if (showSlideProgress)
            showSlideProgress(number, count);
        if (addPictureSlide(newSlides, sourceSlides, number, scale, directory, failure) == SlideOutcome::Failed)
            return false;
    }

    if (!copySlideSize(newPresentation))
        return failed(failure, KBuildFailure::HostRefused);
    copyPresentationState(newPresentation);
    const HRESULT saved = saveUnderFreeName(newPresentation, outputPath);
    if (FAILED(saved))
        return failed(failure, KBuildFailure::HostRefused, 0, newPresentation.lastErrorText());
    guard.disarm();
    const HRESULT closed = newPresentation.invokeMethod(QStringLiteral("Close"), nullptr);
    if (closed != S_OK)
        return failed(failure, KBuildFailure::HostRefused, 0, newPresentation.lastErrorText());
    return true;
}
