// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kdecksliderenderer.h>
#include <khostdocument.h>
#include <kpptxreader.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <poppler-qt5.h>

#include <memory>

namespace {

constexpr double EmuPerPoint = 12700;

QRectF pointsOf(const KPptxLink &link)
{
    return QRectF(link.nX / EmuPerPoint, link.nY / EmuPerPoint, link.nWidth / EmuPerPoint, link.nHeight / EmuPerPoint);
}

struct KWord
{
    QRectF box;
    QString strText;
};

} // namespace

// The links of a small deck drawn by the installed LibreOffice, each where its words are.
class TestDrawnLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placesEachLinkOverItsWords();
    void keepsLinksOnShapesOverTheirBounds();
    void tellsWhatTheSlideShows();

private:
    // The words of a page as the test's own conversion of the deck draws them.
    QVector<KWord> wordsOf(int page) const;
    QVector<KPptxLink> placedLinks(int slide);

    QTemporaryDir m_tempDir;
    std::unique_ptr<Poppler::Document> m_pPdf;
    KPptxDeck m_deck;
    std::unique_ptr<KHostDocument> m_pDocument;
};

void TestDrawnLinks::initTestCase()
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed");
    QVERIFY(m_tempDir.isValid());
    const QString deck = QStringLiteral(VANTILE_LINKS_DECK);
    QProcess convert;
    convert.start(office, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_tempDir.filePath(QStringLiteral("profile"))).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                           QStringLiteral("--outdir"), m_tempDir.path(), deck});
    QVERIFY(convert.waitForFinished(180000));
    m_pPdf.reset(Poppler::Document::load(m_tempDir.filePath(QStringLiteral("links.pdf"))));
    QVERIFY(m_pPdf);

    QString error;
    QVERIFY2(KPptxReader::read(deck, &m_deck, &error), qPrintable(error));
    m_pDocument = std::make_unique<KHostDocument>(QStringLiteral("links.pptx"), m_deck.slideWidthEmu, m_deck.slideHeightEmu,
                                                  std::make_unique<KDeckSlideRenderer>(deck, m_deck));
    m_pDocument->appendSourceDeck(m_deck);
}

QVector<KWord> TestDrawnLinks::wordsOf(int page) const
{
    QVector<KWord> words;
    const std::unique_ptr<Poppler::Page> drawn(m_pPdf->page(page - 1));
    for (Poppler::TextBox *box : drawn->textList()) {
        words.append({box->boundingBox(), box->text()});
        delete box;
    }
    return words;
}

QVector<KPptxLink> TestDrawnLinks::placedLinks(int slide)
{
    const int id = m_pDocument->slideAt(slide - 1).nId;
    m_pDocument->readDrawing(id);
    return m_pDocument->slideAt(slide - 1).links;
}

void TestDrawnLinks::placesEachLinkOverItsWords()
{
    const QVector<KWord> words = wordsOf(1);
    QStringList found;
    QVector<QRectF> areas;
    for (const KPptxLink &link : placedLinks(1)) {
        if (!link.bInText)
            continue;
        const QRectF area = pointsOf(link);
        // The words the area covers span it from side to side, within a point and the half
        // point LibreOffice rounds a link's rectangle by.
        QRectF covered;
        QStringList covering;
        for (const KWord &word : words) {
            if (area.contains(word.box.center())) {
                covered = covered.united(word.box);
                covering.append(word.strText);
            }
        }
        QVERIFY2(!covered.isEmpty(), qPrintable(link.strAddress));
        QVERIFY2(qAbs(covered.left() - area.left()) <= 1.5 && qAbs(covered.right() - area.right()) <= 1.5,
                 qPrintable(QStringLiteral("%1: words %2..%3, area %4..%5").arg(link.strAddress).arg(covered.left())
                                .arg(covered.right()).arg(area.left()).arg(area.right())));
        for (const QRectF &other : qAsConst(areas))
            QVERIFY(!other.intersects(area));
        areas.append(area);
        found.append(link.strAddress.section(QLatin1Char('/'), -1) + QLatin1Char(' ') + covering.join(QLatin1Char(' ')));
    }
    // Two links of one paragraph, one over two lines; none for the words off the slide.
    QCOMPARE(found.size(), 4);
    QCOMPARE(found.mid(0, 2), (QStringList{"first first guide", "second second guide"}));
    QVERIFY2(found[2].startsWith(QLatin1String("documentation the documentation")), qPrintable(found[2]));
    QVERIFY2(found[3].startsWith(QLatin1String("documentation ")), qPrintable(found[3]));
    QVERIFY(areas[3].top() >= areas[2].bottom());
}

void TestDrawnLinks::keepsLinksOnShapesOverTheirBounds()
{
    // The turned shape's link covers the box around its turned outline, not the place
    // the drawing gives it.
    QVector<KPptxLink> onShapes;
    for (const KPptxLink &link : placedLinks(1)) {
        if (!link.bInText)
            onShapes.append(link);
    }
    QCOMPARE(onShapes.size(), 1);
    const double side = (144 + 72) * std::sqrt(0.5);
    const QRectF turned(504 - side / 2, 324 - side / 2, side, side);
    const QRectF area = pointsOf(onShapes.first());
    QVERIFY2(qAbs(area.left() - turned.left()) < 0.01 && qAbs(area.top() - turned.top()) < 0.01
                 && qAbs(area.width() - side) < 0.01 && qAbs(area.height() - side) < 0.01,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(area.left()).arg(area.top()).arg(area.width()).arg(area.height())));

    // A slide jump in text goes over its words, the button to the next slide over the button.
    const QVector<KPptxLink> jumps = placedLinks(2);
    QCOMPARE(jumps.size(), 2);
    QCOMPARE(jumps[0].action, KPptxLink::JumpToSlide);
    QCOMPARE(jumps[0].strWords, QStringLiteral("back to the start."));
    QCOMPARE(jumps[1].action, KPptxLink::NextSlide);
    QCOMPARE(pointsOf(jumps[1]), QRectF(36, 180, 144, 54));
}

void TestDrawnLinks::tellsWhatTheSlideShows()
{
    placedLinks(1);
    const KHostSlide &slide = m_pDocument->slideAt(0);
    QCOMPARE(slide.strTitle, QStringLiteral("Links and words"));
    // In reading order, the title first, the pictures' descriptions after the words;
    // neither the words off the slide nor a placeholder's prompt, which are not drawn.
    const QString text = QString(slide.strText).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVERIFY2(text.startsWith(QLatin1String("Links and words Read the first guide and the second guide today. See the documentation")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1String(" A blue square")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("Offstage")) && !text.contains(QLatin1String("Prompt")), qPrintable(text));
    QCOMPARE(m_pDocument->slideAt(1).strTitle, QStringLiteral("Jumps"));
    // A title the slide does not show does not name it.
    placedLinks(3);
    QCOMPARE(m_pDocument->slideAt(2).strTitle, QString());
    QCOMPARE(m_pDocument->slideAt(2).strText, QStringLiteral("Only these words show."));
}

QTEST_GUILESS_MAIN(TestDrawnLinks)
#include "tst_drawnlinks.moc"
