// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture deck must carry over besides the pictures, on a deck of our own made
// by tests/decks/make-faithful-deck.py: the fonts it asks for, hidden slides, speaker
// notes, and the report of what cannot be carried over.
#include <buildimagepresentation.h>
#include <kpicturedeck.h>
#include <kprogramrun.h>

#include <khostapplication.h>
#include <khostdocument.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtGlobal>
#include <QtTest>

#include <cmath>

namespace {

const QString Exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
const QString DecksDir = QStringLiteral(VANTILE_DECKS_DIR);
const QString ToolsDir = QStringLiteral(VANTILE_TOOLS_DIR);
const QString FaithfulDeck = DecksDir + QStringLiteral("/faithful.pptx");
// The same deck drawn with the same families differs only by grey rounding; a
// substituted family moves whole lines and falls to about 15 dB.
constexpr double MinimumPsnr = 35.0;

// Grey PSNR over the area both pictures cover; the references are grey already.
double greyPsnr(const QImage &a, const QImage &b)
{
    const int width = qMin(a.width(), b.width());
    const int height = qMin(a.height(), b.height());
    const QImage greyA = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage greyB = b.convertToFormat(QImage::Format_Grayscale8);
    double squares = 0;
    for (int y = 0; y < height; ++y) {
        const uchar *rowA = greyA.constScanLine(y);
        const uchar *rowB = greyB.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const double difference = double(rowA[x]) - double(rowB[x]);
            squares += difference * difference;
        }
    }
    const double meanSquare = squares / (double(width) * height);
    return meanSquare == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / meanSquare);
}

using KRun = KProgramRun;

KRun run(const QString &program, const QStringList &arguments)
{
    return KProgramRun::run(program, arguments);
}

QStringList warnings(const QString &errors, const QString &deck)
{
    return KProgramRun::exporterWarnings(errors, deck);
}

// The notes of each slide as LibreOffice reads them from the package: the paragraphs of
// the notes text, joined by '\n'.
QStringList notesAsLibreOfficeReadsThem(const QString &deck, const QString &folder)
{
    const QString document = KProgramRun::asLibreOfficeReadsIt(deck, folder);
    if (document.isEmpty())
        return QStringList();
    static const QRegularExpression page(QStringLiteral("<draw:page .*?</draw:page>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression notes(QStringLiteral("<presentation:notes.*?</presentation:notes>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression paragraph(QStringLiteral("<text:p[^>]*>(.*?)</text:p>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression markup(QStringLiteral("<[^>]+>"));
    QStringList slides;
    for (auto pages = page.globalMatch(document); pages.hasNext();) {
        QStringList paragraphs;
        const QString notesPage = notes.match(pages.next().captured(0)).captured(0);
        for (auto texts = paragraph.globalMatch(notesPage); texts.hasNext();)
            paragraphs.append(texts.next().captured(1).remove(markup));
        slides.append(paragraphs.join(QLatin1Char('\n')));
    }
    return slides;
}

} // namespace

class TestFaithfulExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesMatchTheReference_data();
    void picturesMatchTheReference();
    void hiddenSlidesStayHidden();
    void speakerNotesAreKept();
    void reportNamesWhatIsLost();
    void reportIsSilentWhenNothingIsLost();
    void hostLogsTheReportOnceTheDeckIsSaved();

private:
    QTemporaryDir m_folder;
    QString m_strOutput;
    QString m_strErrors;
    KPictureDeck m_exported;
};

void TestFaithfulExport::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QProcess exporter;
    exporter.start(Exporter, {FaithfulDeck, QStringLiteral("--dir"), m_folder.path()});
    QVERIFY(exporter.waitForFinished(180000));
    m_strErrors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(exporter.exitCode() == 0, qPrintable(m_strErrors));
    m_strOutput = QString::fromUtf8(exporter.readAllStandardOutput()).section(QLatin1Char('\t'), 0, 0);
    QString error;
    QVERIFY2(KPictureDeck::read(m_strOutput, &m_exported, &error), qPrintable(error));
    QCOMPARE(m_exported.pictures.size(), 5);
}

void TestFaithfulExport::picturesMatchTheReference_data()
{
    QTest::addColumn<int>("slide");
    QTest::newRow("Arial filled to the edge") << 1;
    QTest::newRow("Calibri filled to the edge") << 2;
    QTest::newRow("Japanese, Chinese and Korean") << 3;
    QTest::newRow("a family nobody has") << 4;
    QTest::newRow("Cambria and Times New Roman") << 5;
}

// The references are LibreOffice's own drawing of the deck at the export's resolution,
// made with the families that scripts/deps.sh installs (pptx-render -r 144, then ImageMagick's
// convert -colorspace Gray -depth 8).
void TestFaithfulExport::picturesMatchTheReference()
{
    QFETCH(int, slide);
    const QImage reference(DecksDir + QStringLiteral("/faithful-reference/slide-%1.png").arg(slide));
    QVERIFY(!reference.isNull());
    const QImage &picture = m_exported.pictures[slide - 1];
    QVERIFY(!picture.isNull());
    QVERIFY2(qAbs(picture.width() - reference.width()) <= 1 && qAbs(picture.height() - reference.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
    const double psnr = greyPsnr(picture, reference);
    QVERIFY2(psnr >= MinimumPsnr,
             qPrintable(QStringLiteral("slide %1 is %2 dB from its reference: a family the deck asks for "
                                       "is drawn in another").arg(slide).arg(psnr, 0, 'f', 1)));
}

// The author hid slides 2 and 5: an answer sheet must not appear in the show of the
// picture deck, and its picture must still be there for the presenter.
void TestFaithfulExport::hiddenSlidesStayHidden()
{
    const QVector<bool> hidden{false, true, false, false, true};
    QCOMPARE(m_exported.hidden, hidden);
    for (const QImage &picture : m_exported.pictures)
        QVERIFY(!picture.isNull());
    if (!QFile::exists(ToolsDir + QStringLiteral("/pptx-inspect")))
        QSKIP("the .pptx judges are not available");
    const KRun inspected = run(ToolsDir + QStringLiteral("/pptx-inspect"), {m_strOutput});
    QVERIFY2(inspected.nExitCode == 0, inspected.errors.constData());
    const QJsonArray slides = QJsonDocument::fromJson(inspected.output).object().value("slides").toArray();
    QCOMPARE(slides.size(), hidden.size());
    for (int i = 0; i < slides.size(); ++i) {
        const QJsonObject slide = slides.at(i).toObject();
        QCOMPARE(slide.value("hidden").toBool(), hidden[i]);
        QCOMPARE(slide.value("background").toString(), QStringLiteral("picture"));
    }
}

// Several paragraphs, Chinese and Greek, an empty notes page and a slide without notes:
// the text comes over, and nothing is made up where there was none.
void TestFaithfulExport::speakerNotesAreKept()
{
    const QStringList expected{
        QStringLiteral("First paragraph of the script.\nSecond paragraph: mention the March limits.\nThird: questions."),
        QStringLiteral("演讲者备注：先介绍各地区的数字。\nΣημειώσεις ομιλητή: ερωτήσεις στο τέλος."),
        QString(), QString(), QStringLiteral("Hidden slide: the answers.")};
    QCOMPARE(m_exported.notes, expected);
    // Equal above would let an empty notes page pass for none.
    QVERIFY(m_exported.notes[2].isNull() && m_exported.notes[3].isNull());
    if (!QFile::exists(ToolsDir + QStringLiteral("/pptx-check")))
        QSKIP("the .pptx judges are not available");
    // A strict reader: notes pages need their master, the master its theme.
    const KRun checked = run(ToolsDir + QStringLiteral("/pptx-check"), {QStringLiteral("--picture-deck"), m_strOutput});
    QVERIFY2(checked.nExitCode == 0, (checked.output + checked.errors).constData());
    QTemporaryDir folder;
    const QStringList readBack = notesAsLibreOfficeReadsThem(m_strOutput, folder.path());
    QCOMPARE(readBack, expected);
}

void TestFaithfulExport::reportNamesWhatIsLost()
{
    QCOMPARE(warnings(m_strErrors, FaithfulDeck),
             (QStringList{QStringLiteral("fonts replaced by other families: Frobisher Grotesk (slide 4)"),
                          QStringLiteral("pictures linked to an outside address are blank: slide 4"),
                          QStringLiteral("animations are not kept: slide 4")}));
}

// The sample deck's text is in a family that is installed, and it has nothing else a
// picture deck loses.
void TestFaithfulExport::reportIsSilentWhenNothingIsLost()
{
    QTemporaryDir folder;
    const QString sample = QStringLiteral(VANTILE_SAMPLE_DECK);
    const KRun exported = run(Exporter, {sample, QStringLiteral("--dir"), folder.path()});
    QCOMPARE(exported.nExitCode, 0);
    QVERIFY2(!exported.errors.contains("warning"), exported.errors.constData());
}

namespace {

QStringList g_hostWarnings;

void collectHostWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "vantile.host") == 0)
        g_hostWarnings.append(message);
}

} // namespace

// In the dialog there is no terminal: the host writes the same report to its log, once,
// when the picture deck is saved.
void TestFaithfulExport::hostLogsTheReportOnceTheDeckIsSaved()
{
    KHostApplication &host = KHostApplication::instance();
    QString error;
    const std::shared_ptr<KHostDocument> deck = host.openPresentation(FaithfulDeck, &error);
    QVERIFY2(deck, qPrintable(error));
    QTemporaryDir folder;
    QString output = folder.filePath(QStringLiteral("faithful_1.pptx"));
    g_hostWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectHostWarnings);
    const bool built = buildImagePresentation(folder.path(), &output, [] {}, [] { return false; });
    qInstallMessageHandler(previous);
    host.closeAll();
    QVERIFY(built);
    QCOMPARE(g_hostWarnings, QStringList{warnings(m_strErrors, FaithfulDeck)}.replaceInStrings(
                                 QRegularExpression(QStringLiteral("^")), QStringLiteral("faithful.pptx: ")));
}

QTEST_MAIN(TestFaithfulExport)
#include "tst_faithfulexport.moc"
