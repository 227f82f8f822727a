// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

struct KPdfPageContent;
class QMutexLocker;
class QSize;
class KPrivateFolder;
namespace Poppler {
class Document;
}

// Draws the slides of one deck opened from a file. The first render converts the
// deck, hidden slides included, to PDF with LibreOffice (KHostSettings::
// SofficeProgram, bounded by SofficeTimeoutSeconds and SofficeMemoryLimitMb, without
// network where the system allows) in a private temporary folder, so page i is slide i.
// Where the program is a LibreOffice installation, one LibreOffice is kept running for
// the decks of every renderer of the process, each converted in turn; every render then
// draws one page with Poppler. A long deck is converted in parts, one after the other,
// and a slide can be drawn as soon as its part is. A failed conversion is remembered and
// not retried; one whose files vanished (a cleaner of the temporary folder) is done again.
//
// Every call may be made from any thread and calls may overlap, so workers may draw
// the next slides while the caller uses this one. Each part is converted once, and calls
// that need it meanwhile wait for it; after it, calls draw at once, each on a Poppler document
// of its own (Poppler's documents are not shared between threads), kept for later
// calls. Only the destructor must not overlap with anything.
class KPdfSlideRenderer
{
public:
    // Writes the PDF of a deck to pdfPath, page i being slide i, hidden slides included;
    // false, with errorMessage, when it cannot.
    using KPdfSource = std::function<bool(const QString &pdfPath, QString *errorMessage)>;

    explicit KPdfSlideRenderer(const QString &deckPath, int slideCount);
    // Draws the PDF that source writes, instead of a conversion of a file, for a deck
    // that lives in a program rather than in a file (deckName names it in errors).
    // source runs once, on the thread of the first call that needs the PDF.
    KPdfSlideRenderer(const QString &deckName, int slideCount, KPdfSource source);
    ~KPdfSlideRenderer();

    // Starts the LibreOffice that converts decks now, in the background, where one is kept
    // running for every deck of the process, so that the first conversion does not wait
    // for it to start. Nothing happens where each deck gets a LibreOffice of its own.
    static void startConverterInBackground();
    // The filter, with its options, that LibreOffice's command line converts a deck with.
    static QString converterFilter();

    // Slide slideNumber (1-based) as an opaque RGB32 image of exactly pixelSize,
    // antialiased; a null image on any failure (see errorString()). With a resolution
    // the page is drawn at it from its top left corner, as pdftoppm draws it, and cut or
    // padded with white to pixelSize; without one it is stretched over pixelSize.
    QImage renderSlide(int slideNumber, const QSize &pixelSize, double dotsPerInch = 0);
    // The link areas and words of slide slideNumber as drawn, with the deck's slide numbers
    // for the slides they jump to, converting what it needs first; false, with
    // errorString(), when the slide cannot be read.
    bool readSlideContent(int slideNumber, KPdfPageContent *content);
    // Converts the deck now unless that was done already (or it has no slides); false,
    // with errorString(), when it cannot be converted.
    bool prepare();
    // The same for the part of the deck that holds slide slideNumber and those before it.
    bool prepareThrough(int slideNumber);
    // Waits up to waitMs for the part that holds slide slideNumber to be converted by
    // another call; true when it is, or when the conversion has failed or was cancelled.
    bool waitForSlide(int slideNumber, int waitMs) const;
    // Ends a conversion under way (with the converter's whole process tree) and the
    // drawing of a page within moments, and makes every later call fail with "cancelled".
    // Callable from any thread, also while another one renders; it takes no lock.
    void cancel();
    // Why the most recent failed render failed; a later success does not clear it,
    // so judge a render by its image.
    QString errorString() const;
    // The fonts the deck was drawn with, as the PDF names them (such as
    // "BAAAAA+LiberationSans-Bold"); empty before the whole deck was converted. LibreOffice
    // gives all pages one set of resources, so this is not told per slide.
    QStringList drawnFonts();

private:
    Q_DISABLE_COPY(KPdfSlideRenderer) // owns the converted PDF and its temporary folder
    struct KConversion;
    // The PDF of consecutive slides, and the documents open on it that no call draws with.
    struct KConvertedPart
    {
        QString strPdfPath;
        int nFirstSlide = 1;
        int nSlideCount = 0;
        std::vector<std::unique_ptr<Poppler::Document>> idleDocuments;
    };
    // Converts the parts up to the one that holds slideNumber, or waits while another call
    // converts one; false, with m_strConversionError, when that fails. Called locked.
    bool convertThrough(int slideNumber, QMutexLocker *locker);
    // convertThrough(), and convertAgain() when what it converted is gone.
    bool convertedThrough(int slideNumber, QMutexLocker *locker);
    // Whether the PDF that holds slideNumber, converted already, has vanished (a cleaner of
    // the temporary folder took the folder). Called locked.
    bool isConversionGone(int slideNumber);
    // Gives up the conversion that is gone and converts the deck again, through slideNumber;
    // false, with m_strConversionError, when that fails. Called locked.
    bool convertAgain(int slideNumber, QMutexLocker *locker);
    // Whether the deck has slide slideNumber; sets m_strError when not. Called locked.
    bool hasSlide(int slideNumber);
    // Runs `use` unlocked on the page (from 0) of slideNumber in a document of its part,
    // converting what it needs first; false, with m_strError, when that document cannot
    // be had. Called locked.
    bool useConvertedPage(int slideNumber, QMutexLocker *locker,
                          const std::function<void(const Poppler::Document &, int)> &use);
    // Converts one part, unlocked: only the call that converts touches m_pConversion.
    bool convertPart(int part, KConvertedPart *converted, QString *error);
    // Copies and prepares the deck for LibreOffice, and plans its parts.
    bool startConversion(QString *error);
    bool runConverter(const QString &deckCopy, const QString &outputDir, QString *pdfPath, QString *error);
    // The two ways of it: the LibreOffice kept running for every deck, or one of the deck's
    // own. Each gives the time it took of the deck's limit (limitMs) in workedMs.
    bool runKeptConverter(const QString &deckCopy, const QString &outputDir, qint64 limitMs, QString *pdfPath,
                          qint64 *workedMs, QString *error);
    bool runOwnConverter(const QString &deckCopy, const QString &outputDir, qint64 limitMs, QString *pdfPath,
                         qint64 *workedMs, QString *error);
    bool writeSourcePdf(QString *pdfPath, QString *error);
    int convertedSlides() const;
    KConvertedPart &partOf(int slideNumber);
    // Keeps one idle document of each part before `part` once a call draws from it: each
    // document holds its part's page tree up to the last page it drew, and slides are drawn
    // in order, so the parts before are seldom drawn again. Called locked.
    void leavePartsBefore(int part);
    // A document for one call to draw with, opened for it or kept from an earlier call.
    std::unique_ptr<Poppler::Document> takeDocument(KConvertedPart *part);

    const QString m_strDeckPath;
    const int m_nSlideCount;
    const KPdfSource m_source;
    mutable QMutex m_mutex;
    std::atomic<bool> m_bCancelled{false};
    QString m_strError;
    QString m_strConversionError;
    // Declared before the documents, so the PDF is closed before its folder goes.
    std::unique_ptr<KPrivateFolder> m_pWorkDir;
    std::unique_ptr<KConversion> m_pConversion;
    // The parts converted so far, each with a PDF of the right page count, in order.
    std::vector<KConvertedPart> m_parts;
    // The furthest part a call has drawn from.
    int m_nDrawingPart = 0;
    bool m_bConverting = false;
    // How often the deck was converted again since its conversion vanished.
    int m_nConversionRound = 0;
    mutable QWaitCondition m_partConverted;
    QStringList m_drawnFonts; // read once, on first demand
};
