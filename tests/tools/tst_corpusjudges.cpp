// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exports real decks with vantile-export and lets independent readers judge the result:
// the package checker, Apache POI and LibreOffice, slide by slide against the source.
#include <kdeckjudge.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString CorpusDir = QStringLiteral(VANTILE_CORPUS_DIR);

} // namespace

class TestCorpusJudges : public QObject
{
    Q_OBJECT

private slots:
    void judgesAgree_data();
    void judgesAgree();
};

void TestCorpusJudges::judgesAgree_data()
{
    QTest::addColumn<QString>("deck");
    QTest::newRow("vantile-sample.pptx") << QStringLiteral(VANTILE_SAMPLE_DECK);
    const QFileInfoList decks = QDir(CorpusDir).entryInfoList({QStringLiteral("*.pptx")}, QDir::Files,
                                                               QDir::Name);
    for (const QFileInfo &deck : decks)
        QTest::newRow(qPrintable(deck.fileName())) << deck.absoluteFilePath();
}

void TestCorpusJudges::judgesAgree()
{
    QFETCH(QString, deck);
    QTemporaryDir work;
    QVERIFY(work.isValid());

    // Whether a picture is the slide does not depend on its density, and LibreOffice draws
    // both decks for the judges at the export's own size: at 96 dpi the whole corpus costs
    // less than half of what it does at the preset. Densities have their own judge.
    QProcess exporter;
    exporter.start(QStringLiteral(VANTILE_EXPORT_PROGRAM),
                   {deck, QStringLiteral("--dir"), work.path(), QStringLiteral("--dpi"), QStringLiteral("96")});
    QVERIFY(exporter.waitForFinished(600000));
    QVERIFY2(exporter.exitStatus() == QProcess::NormalExit && exporter.exitCode() == 0,
             exporter.readAllStandardError().constData());
    const QByteArray printed = exporter.readAllStandardOutput();
    const QStringList report = QString::fromUtf8(printed).trimmed().split('\t');
    const QString output = report.value(0);
    QVERIFY2(QFileInfo(output).isFile(), printed.constData());
    QVERIFY(QFileInfo(output).fileName().startsWith(QFileInfo(deck).completeBaseName() + '_'));
    QVERIFY(QDir(work.path()).entryList({QStringLiteral("temp*")}).isEmpty());

    const KDeckJudge::Verdict verdict = KDeckJudge(QStringLiteral(VANTILE_TOOLS_DIR)).judge(deck, output, work.path());
    QVERIFY2(verdict.strProblem.isEmpty(), qPrintable(verdict.strProblem));
    QCOMPARE(report.value(1), QStringLiteral("%1 slide%2").arg(verdict.nSlides).arg(verdict.nSlides == 1 ? "" : "s"));
}

QTEST_GUILESS_MAIN(TestCorpusJudges)
#include "tst_corpusjudges.moc"
