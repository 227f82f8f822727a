// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kpptxshow.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

struct KPptxDeck;

class KSlideRenderer;
class KPictureSpool;

struct KHostSlide
{
    int nId = 0;           // stable for the life of the document
    int nSourceNumber = 0; // 1-based position in the file it came from; 0 if added here
    int nLayout = 0;
    bool bHidden = false;
    bool bFollowMasterBackground = true;
    QString strNotes; // speaker notes, paragraphs separated by '\r'
    QString strPicturePath; // background picture, a copy in the document's spool folder
    KPptxTransition transition;
    QVector<KPptxLink> links; // invisible click and hover areas
    // What readers and search find of the slide: its title (when the slide shows it), and
    // its words in reading order as drawn, followed by the descriptions of its own pictures.
    QString strTitle;
    QString strText;
    QStringList pictureDescriptions; // of a slide read from a file
    bool bDrawingRead = false; // links and words taken from the drawn slide
};

// One presentation open in the host: its slides, size and file identity. Background
// pictures live in a private spool folder, not in memory, so large decks stay small.
class KHostDocument
{
public:
    KHostDocument(const QString &name, qint64 slideWidthEmu, qint64 slideHeightEmu,
                  std::unique_ptr<KSlideRenderer> renderer);
    ~KHostDocument();
    KHostDocument(const KHostDocument &) = delete; // owns the spool folder
    KHostDocument &operator=(const KHostDocument &) = delete;

    static constexpr qint64 EmuPerPoint = 12700;

    QString name() const { return m_strName; }
    // Folder of the file, without a trailing separator; empty while never saved.
    QString folder() const { return m_strFolder; }
    void setFilePath(const QString &filePath);

    qint64 slideWidthEmu() const { return m_nSlideWidthEmu; }
    qint64 slideHeightEmu() const { return m_nSlideHeightEmu; }
    void setSlideWidthEmu(qint64 emu) { m_nSlideWidthEmu = emu; }
    void setSlideHeightEmu(qint64 emu) { m_nSlideHeightEmu = emu; }

    int slideCount() const { return m_slides.size(); }
    const KHostSlide &slideAt(int index) const { return m_slides[index]; }
    int indexOf(int slideId) const; // -1 once the slide is deleted
    // Inserts before the 0-based position (clamped to the end); returns the new slide's id.
    int insertSlide(int position, int layout);
    void appendSourceSlide(int sourceNumber, bool hidden, const QString &notes);
    // Every slide of the deck a host read, as it was read: hidden flags, notes, transitions
    // and links, with the deck's slide-show settings, sections and properties.
    void appendSourceDeck(const KPptxDeck &deck);
    bool removeSlide(int slideId);
    bool setFollowMasterBackground(int slideId, bool follow);
    bool setHidden(int slideId, bool hidden);
    bool setNotes(int slideId, const QString &notes);
    bool setTransition(int slideId, const KPptxTransition &transition);
    // The index of the new link area, or -1 when the slide is gone.
    int addLink(int slideId, const KPptxLink &link);
    bool setLink(int slideId, int index, const KPptxLink &link);
    // Puts the slide's links where its drawing has them (KLinkPlacement) and takes its
    // words from it, once, before anyone reads or changes them; waits for the drawing of
    // the slide where it must.
    void readDrawing(int slideId);
    bool setTitle(int slideId, const QString &title);
    bool setText(int slideId, const QString &text);

    // Slide-show settings, sections and document properties. Sections follow the slides:
    // a slide added joins the section of the slide before it, a slide removed leaves its own.
    const KPptxPresentationState &presentationState() const { return m_presentation; }
    void setSlideShow(const KPptxSlideShow &show) { m_presentation.slideShow = show; }
    void setProperties(const KPptxProperties &properties) { m_presentation.properties = properties; }
    void setSections(const QVector<KPptxSection> &sections) { m_presentation.sections = sections; }
    // Starts a section at the 0-based slide position, taking the slides up to the next
    // section; false past the last slide.
    bool addSectionBeforeSlide(int position, const QString &name);
    // An empty section at the 0-based section position (clamped to the end).
    void addEmptySection(int position, const QString &name);
    // Copies the picture into the spool folder now; false with a reason if it cannot.
    bool setBackgroundPicture(int slideId, const QString &pictureFile, QString *errorMessage);
    // The file a package stores as the slide's background picture: the kept copy or a
    // smaller JPEG of it (KPictureSpool::storedFile); empty when the slide has none.
    QString storedPicturePath(int index);

    QImage renderSlide(int index, const QSize &pixelSize, double dotsPerInch);
    QString renderError() const;
    // Gets the renderer ready before the first slide; false, with renderError(), if no
    // slide can be drawn.
    bool prepareRendering();
    // Starts the renderer's slow work on a thread of its own (KSlideRenderer::prepareInBackground).
    void prepareRenderingInBackground();
    // False while rendering the slide would wait for background work, after waiting up
    // to waitMs for it.
    bool isRenderReady(int index, int waitMs = 0) const;
    // A picture of the slide for the host's window (KSlideRenderer::renderPreview).
    QImage renderPreview(int index, const QSize &pixelSize);
    // Makes the renderer give up at once, from any thread; later renders fail.
    void cancelRendering();
    // What the pictures drawn of this document so far do not carry over, one line per kind.
    QStringList lossReport();

    bool isClosed() const { return m_bClosed; }
    // Ends the document: its spool folder goes, and automation objects on it fail.
    void close();

private:
    KHostSlide *findSlide(int slideId); // null once the slide is deleted
    // The section that holds the slide at a 0-based position; -1 when there are none.
    int sectionOfSlide(int position) const;

    QString m_strName;
    QString m_strFolder;
    qint64 m_nSlideWidthEmu;
    qint64 m_nSlideHeightEmu;
    QVector<KHostSlide> m_slides;
    KPptxPresentationState m_presentation;
    int m_nNextSlideId = 256;
    bool m_bClosed = false;
    std::unique_ptr<KSlideRenderer> m_pRenderer;
    std::unique_ptr<KPictureSpool> m_pSpool;
};
