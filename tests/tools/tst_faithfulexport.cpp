// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture deck must carry over besides the pictures, on a deck of our own made
// by tests/decks/make-faithful-deck.py: the fonts it asks for.
#include <kpicturedeck.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>
#include <QtTest>

#include <cmath>

namespace {

const QString Exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
const QString DecksDir = QStringLiteral(VANTILE_DECKS_DIR);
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

} // namespace

class TestFaithfulExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesMatchTheReference_data();
    void picturesMatchTheReference();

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
    exporter.start(Exporter, {DecksDir + QStringLiteral("/faithful.pptx"), QStringLiteral("--dir"), m_folder.path()});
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
// made with the families that scripts/deps.sh installs (pptx-render -r 100, in grey).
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

QTEST_GUILESS_MAIN(TestFaithfulExport)
#include "tst_faithfulexport.moc"
