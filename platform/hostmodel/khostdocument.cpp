// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostdocument.h"

#include "klinkplacement.h"
#include "kpicturespool.h"
#include "ksliderenderer.h"

#include <kpdfpagecontent.h>
#include <kpptxreader.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

// Holds the slides of one presentation with their sections, links, texts and background pictures,
// and passes all drawing on to the renderer it owns. Callers name a slide by an id that stays the
// same when slides move; indexOf turns it into the current position, which the rendering calls
// take. Slides come either from a source deck or from insertSlide, and only the former have a
// drawing that readDrawing can consult. Section sizes are plain counts kept beside the slide list,
// so inserting and removing slides must adjust both. After close() the slide list is empty and
// lookups by id fail.
KHostDocument::KHostDocument(const QString &name, qint64 slideWidthEmu, qint64 slideHeightEmu,
                             std::unique_ptr<KSlideRenderer> renderer)
    : m_strName(name)
    , m_nSlideWidthEmu(slideWidthEmu)
    , m_nSlideHeightEmu(slideHeightEmu)
    , m_pRenderer(std::move(renderer))
{
}

KHostDocument::~KHostDocument() = default;

// Replaces the name given to the constructor with the file's own name.
void KHostDocument::setFilePath(const QString &filePath)
{
    const QFileInfo info(filePath);
    m_strName = info.fileName();
    m_strFolder = QDir::toNativeSeparators(info.absolutePath());
}

// Returns -1 for an id that was deleted or belongs to a closed document. Ids are handed out from a
// rising counter, so an old id does not come to mean a newer slide.
int KHostDocument::indexOf(int slideId) const
{
    for (int i = 0; i < m_slides.size(); ++i) {
        if (m_slides[i].nId == slideId)
            return i;
    }
    return -1;
}

// A position out of range is moved to the nearest end. The new slide joins the section of the
// slide before it: with sections of 2 and 3 slides, inserting at 2 looks up slide 1, finds the
// first section and makes the counts 3 and 3.
int KHostDocument::insertSlide(int position, int layout)
{
    KHostSlide slide;
    slide.nId = m_nNextSlideId++;
    slide.nLayout = layout;
    const int at = qBound(0, position, m_slides.size());
    const int section = sectionOfSlide(qMax(0, at - 1));
    if (section >= 0)
        ++m_presentation.sections[section].nSlides;
    m_slides.insert(at, slide);
    return slide.nId;
}

// Adds up the section sizes until the total passes the position. Empty sections are stepped over:
// with sizes 2, 0 and 3, position 2 gives section 2. A position beyond the total falls to the last
// section, and -1 means there are no sections.
int KHostDocument::sectionOfSlide(int position) const
{
    int first = 0;
    for (int i = 0; i < m_presentation.sections.size(); ++i) {
        first += m_presentation.sections[i].nSlides;
        if (position < first)
            return i;
    }
    return m_presentation.sections.isEmpty() ? -1 : m_presentation.sections.size() - 1;
}

// Splits the section the slide is in, so that the new one starts at that slide and runs to the old
// one's end. The sizes must add up to the number of slides before and after.
bool KHostDocument::addSectionBeforeSlide(int position, const QString &name)
{
    if (position < 0 || position >= m_slides.size())
        return false;
    QVector<KPptxSection> &sections = m_presentation.sections;
    if (sections.isEmpty()) {
        // Once there are sections, every slide needs one, so the slides ahead go into a nameless
        // section: 5 slides split at 2 give sizes 2 and 3.
        if (position > 0)
            sections.append({QString(), position});
        sections.append({name, int(m_slides.size()) - position});
        return true;
    }
    int first = 0;
    for (int i = 0; i < sections.size(); ++i) {
        if (position < first + sections[i].nSlides) {
            // With sizes 3 and 4 and position 4, one slide of the second section stays before the
            // split and the sizes become 3, 1 and 3. Splitting at a section's first slide leaves
            // the old section in place with no slides.
            const int before = position - first;
            sections.insert(i + 1, {name, sections[i].nSlides - before});
            sections[i].nSlides = before;
            return true;
        }
        first += sections[i].nSlides;
    }
    return false;
}

void KHostDocument::addEmptySection(int position, const QString &name)
{
    m_presentation.sections.insert(qBound(0, position, int(m_presentation.sections.size())), {name, 0});
}

// The document must still be empty, because positions in the deck are used as positions in
// m_slides. Appending does not count slides into sections; the deck's own sizes are taken over at
// the end.
void KHostDocument::appendSourceDeck(const KPptxDeck &deck)
{
    for (int i = 0; i < deck.slides.size(); ++i) {
        appendSourceSlide(i + 1, deck.slides[i].bHidden, deck.slides[i].strNotes);
        const int slideId = slideAt(i).nId;
        setTransition(slideId, deck.slides[i].transition);
        for (const KPptxLink &link : deck.slides[i].links)
            addLink(slideId, link);
        // Set directly, since setTitle would first read the slide's drawing, for every slide of
        // the deck, while it is being opened.
        m_slides[i].strTitle = deck.slides[i].strTitle;
        m_slides[i].pictureDescriptions = deck.slides[i].pictureDescriptions;
    }
    setSlideShow(deck.presentation.slideShow);
    setSections(deck.presentation.sections);
    setProperties(deck.presentation.properties);
}

// The source number counts from 1; readDrawing takes zero or less to mean that the slide has no
// drawing in a source file.
void KHostDocument::appendSourceSlide(int sourceNumber, bool hidden, const QString &notes)
{
    KHostSlide slide;
    slide.nId = m_nNextSlideId++;
    slide.nSourceNumber = sourceNumber;
    slide.bHidden = hidden;
    slide.strNotes = notes;
    m_slides.append(slide);
}

bool KHostDocument::removeSlide(int slideId)
{
    const int index = indexOf(slideId);
    if (index < 0)
        return false;
    if (!m_slides[index].strPicturePath.isEmpty())
        m_pSpool->remove(m_slides[index].strPicturePath);
    // The section is looked up while the slide still has its old position. The size is checked
    // because a position beyond the total falls to the last section, which may be empty; a section
    // that loses its last slide stays.
    const int section = sectionOfSlide(index);
    if (section >= 0 && m_presentation.sections[section].nSlides > 0)
        --m_presentation.sections[section].nSlides;
    m_slides.remove(index);
    return true;
}

// The pointer leads into m_slides and must not be kept across a call that adds or removes slides.
KHostSlide *KHostDocument::findSlide(int slideId)
{
    const int index = indexOf(slideId);
    return index < 0 ? nullptr : &m_slides[index];
}

// Like the setters after it, returns false when the slide no longer exists.
bool KHostDocument::setFollowMasterBackground(int slideId, bool follow)
{
    KHostSlide *slide = findSlide(slideId);
    if (slide)
        slide->bFollowMasterBackground = follow;
    return slide;
}

bool KHostDocument::setHidden(int slideId, bool hidden)
{
    KHostSlide *slide = findSlide(slideId);
    if (slide)
        slide->bHidden = hidden;
    return slide;
}

bool KHostDocument::setNotes(int slideId, const QString &notes)
{
    KHostSlide *slide = findSlide(slideId);
    if (slide)
        slide->strNotes = notes;
    return slide;
}

bool KHostDocument::setTransition(int slideId, const KPptxTransition &transition)
{
    KHostSlide *slide = findSlide(slideId);
    if (slide)
        slide->transition = transition;
    return slide;
}

// Returns the new link's place in the slide's list, by which setLink finds it again, or -1 without
// a slide.
int KHostDocument::addLink(int slideId, const KPptxLink &link)
{
    KHostSlide *slide = findSlide(slideId);
    if (!slide)
        return -1;
    slide->links.append(link);
    return slide->links.size() - 1;
}

bool KHostDocument::setLink(int slideId, int index, const KPptxLink &link)
{
    KHostSlide *slide = findSlide(slideId);
    if (!slide || index < 0 || index >= slide->links.size())
        return false;
    slide->links[index] = link;
    return true;
}

// Brings links, title and text in line with what is really drawn, once per slide and only on
// demand. Placing can drop a link or split it into several, so link indexes taken before the first
// read need not fit afterwards.
void KHostDocument::readDrawing(int slideId)
{
    KHostSlide *slide = findSlide(slideId);
    if (!slide || slide->bDrawingRead)
        return;
    // Marked before the work starts, so a drawing that cannot be read is not tried again.
    slide->bDrawingRead = true;
    if (slide->nSourceNumber <= 0)
        return;
    KPdfPageContent drawn;
    if (m_pRenderer && m_pRenderer->readDrawnContent(*slide, &drawn)) {
        slide->links = KLinkPlacement::place(slide->links, drawn);
        // A title the slide does not show (off the slide, or never drawn) does not travel;
        // a drawing may set it in capitals or break it over lines.
        const auto plain = [](const QString &text) { return QString(text).remove(QRegularExpression(QStringLiteral("\\s"))).toCaseFolded(); };
        // Both sides lose their white space and case: the title "Our Plan" and a drawn "OUR", line
        // break, "PLAN" both become "ourplan", and the title stays.
        if (!plain(drawn.strText).contains(plain(slide->strTitle)))
            slide->strTitle.clear();
    } else {
        // Without the drawing, words whose shape takes its size from them have no place.
        slide->links.erase(std::remove_if(slide->links.begin(), slide->links.end(),
                                          [](const KPptxLink &link) { return link.nWidth <= 0 || link.nHeight <= 0; }),
                           slide->links.end());
    }
    // The drawn words come first and the picture descriptions follow, one to a line; without drawn
    // words the descriptions stand alone.
    QStringList text = slide->pictureDescriptions;
    if (!drawn.strText.isEmpty())
        text.prepend(drawn.strText);
    slide->strText = text.join(QLatin1Char('\n'));
}

bool KHostDocument::setTitle(int slideId, const QString &title)
{
    KHostSlide *slide = findSlide(slideId);
    if (slide) {
        // The drawing is read first, because a later first read would check the new title against
        // the drawing and could clear it.
        readDrawing(slideId);
        slide->strTitle = title;
    }
    return slide;
}

bool KHostDocument::setText(int slideId, const QString &text)
{
    KHostSlide *slide = findSlide(slideId);
    if (slide) {
        // Read first for the same reason: a later first read would overwrite the text set here.
        readDrawing(slideId);
        slide->strText = text;
    }
    return slide;
}

// The old picture goes before the new one is stored, so on failure the slide is left with no
// picture. The message pointer must not be null.
bool KHostDocument::setBackgroundPicture(int slideId, const QString &pictureFile,
                                         QString *errorMessage)
{
    const int index = indexOf(slideId);
    if (index < 0) {
        *errorMessage = QStringLiteral("the slide was deleted");
        return false;
    }
    // The spool is made with the first picture. One that cannot be created is dropped again, so
    // the next call makes a new attempt.
    if (!m_pSpool) {
        m_pSpool = std::make_unique<KPictureSpool>();
        if (!m_pSpool->isValid()) {
            *errorMessage = QStringLiteral("cannot create a spool folder: %1").arg(m_pSpool->errorString());
            m_pSpool.reset();
            return false;
        }
    }
    const QString previous = m_slides[index].strPicturePath;
    m_slides[index].strPicturePath.clear();
    if (!previous.isEmpty())
        m_pSpool->remove(previous);
    m_slides[index].strPicturePath = m_pSpool->keep(pictureFile, QStringLiteral("slide%1").arg(slideId), errorMessage);
    return !m_slides[index].strPicturePath.isEmpty();
}

// The index must be valid, as it is not checked here. The result is empty for a slide without a
// picture.
QString KHostDocument::storedPicturePath(int index)
{
    const QString &kept = m_slides[index].strPicturePath;
    return kept.isEmpty() || !m_pSpool ? kept : m_pSpool->storedFile(kept);
}

// A null image stands for failure, which includes a bad index, an empty size and a document
// without a renderer.
QImage KHostDocument::renderSlide(int index, const QSize &pixelSize, double dotsPerInch)
{
    if (index < 0 || index >= m_slides.size() || !m_pRenderer || pixelSize.isEmpty())
        return QImage();
    return m_pRenderer->renderSlide(*this, m_slides[index], pixelSize, dotsPerInch);
}

bool KHostDocument::prepareRendering()
{
    return !m_pRenderer || m_pRenderer->prepare();
}

void KHostDocument::prepareRenderingInBackground()
{
    if (m_pRenderer)
        m_pRenderer->prepareInBackground();
}

// Where there is nothing to wait for, such as a bad index or no renderer, the answer is true.
bool KHostDocument::isRenderReady(int index, int waitMs) const
{
    return index < 0 || index >= m_slides.size() || !m_pRenderer || m_pRenderer->isReady(m_slides[index], waitMs);
}

QImage KHostDocument::renderPreview(int index, const QSize &pixelSize)
{
    if (index < 0 || index >= m_slides.size() || !m_pRenderer || pixelSize.isEmpty())
        return QImage();
    return m_pRenderer->renderPreview(*this, m_slides[index], pixelSize);
}

void KHostDocument::cancelRendering()
{
    if (m_pRenderer)
        m_pRenderer->cancel();
}

QStringList KHostDocument::lossReport()
{
    return m_pRenderer ? m_pRenderer->lossReport() : QStringList();
}

QString KHostDocument::renderError() const
{
    return m_pRenderer ? m_pRenderer->errorString() : QString();
}

// The renderer is told to stop before the slides go, since it is handed references to them. It is
// kept itself, so lossReport and renderError still answer on a closed document.
void KHostDocument::close()
{
    m_bClosed = true;
    cancelRendering();
    m_slides.clear();
    m_pSpool.reset();
}
