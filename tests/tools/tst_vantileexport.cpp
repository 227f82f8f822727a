// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The batch exporter as a user runs it: arguments, exit status, messages, Ctrl-C.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

const QString Exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
const QString Sample = QStringLiteral(VANTILE_SAMPLE_DECK);

// Whether the process has its own handler for SIGINT (the SigCgt mask of /proc/PID/status).
bool catchesInterrupt(qint64 process)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGINT - 1)) & 1;
    }
    return false;
}

} // namespace

class TestVantileExport : public QObject
{
    Q_OBJECT

private slots:
    void exitStatusTellsTheOutcome_data();
    void exitStatusTellsTheOutcome();
    void writesBesideTheDeckByDefault();
    void interruptLeavesNothingBehind();
    void slidesLeftBlankAreAFailure();
};

void TestVantileExport::exitStatusTellsTheOutcome_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // expected on stderr
    QTest::addColumn<int>("outputs");     // files written

    QTest::newRow("unknown option") << QStringList{"--fast"} << 2 << "unknown option --fast" << 0;
    QTest::newRow("--dir without a folder") << QStringList{Sample, "--dir"} << 2 << "--dir needs a folder" << 0;
    QTest::newRow("not a presentation")
        << QStringList{QStringLiteral(VANTILE_EXPORT_PROGRAM)} << 1 << "not a zip package" << 0;
    QTest::newRow("missing deck") << QStringList{"/no/such/deck.pptx"} << 1 << "/no/such/deck.pptx" << 0;
    QTest::newRow("one good, one bad") << QStringList{Sample, "/no/such/deck.pptx"} << 1
                                       << "/no/such/deck.pptx" << 1;
    QTest::newRow("the sample") << QStringList{Sample} << 0 << "" << 1;
}

void TestVantileExport::exitStatusTellsTheOutcome()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(int, outputs);
    QTemporaryDir folder;
    QProcess exporter;
    if (!arguments.contains(QStringLiteral("--dir")))
        arguments << QStringLiteral("--dir") << folder.path();
    exporter.start(Exporter, arguments);
    QVERIFY(exporter.waitForFinished(120000));
    QCOMPARE(exporter.exitCode(), status);
    QVERIFY(QString::fromUtf8(exporter.readAllStandardError()).contains(message));
    const QStringList written = QDir(folder.path()).entryList({QStringLiteral("*.pptx")});
    QCOMPARE(written.size(), outputs);
    if (outputs > 0) {
        QVERIFY(QRegularExpression(QStringLiteral("^vantile-sample_\\d+\\.pptx$")).match(written.first()).hasMatch());
        const QString report = QString::fromUtf8(exporter.readAllStandardOutput());
        QVERIFY2(report.startsWith(folder.filePath(written.first()) + QStringLiteral("\t4 slides\t")), qPrintable(report));
    }
}

void TestVantileExport::writesBesideTheDeckByDefault()
{
    QTemporaryDir folder;
    const QString deck = folder.filePath(QStringLiteral("Q3 review.final.pptx"));
    QVERIFY(QFile::copy(Sample, deck));
    QProcess exporter;
    exporter.start(Exporter, {deck});
    QVERIFY(exporter.waitForFinished(120000));
    QCOMPARE(exporter.exitCode(), 0);
    const QStringList written = QDir(folder.path()).entryList({QStringLiteral("Q3 review.final_*.pptx")});
    QCOMPARE(written.size(), 1);
}

void TestVantileExport::interruptLeavesNothingBehind()
{
    QTemporaryDir folder;
    QProcess exporter;
    exporter.start(Exporter, {Sample, QStringLiteral("--dir"), folder.path()});
    QVERIFY(exporter.waitForStarted());
    // Interrupt once the exporter has taken over Ctrl-C; converting the deck then still
    // takes LibreOffice more than a second.
    QTRY_VERIFY_WITH_TIMEOUT(catchesInterrupt(exporter.processId()), 20000);
    QTest::qWait(200);
    QCOMPARE(exporter.state(), QProcess::Running);
    ::kill(pid_t(exporter.processId()), SIGINT);
    QVERIFY(exporter.waitForFinished(120000));
    QCOMPARE(exporter.exitStatus(), QProcess::NormalExit);
    QCOMPARE(exporter.exitCode(), 1);
    QVERIFY(QString::fromUtf8(exporter.readAllStandardError()).contains(QStringLiteral("cancelled")));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestVantileExport::slidesLeftBlankAreAFailure()
{
    QTemporaryDir folder;
    QProcess exporter;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTILE_SOFFICE"), folder.filePath(QStringLiteral("no-such-soffice")));
    exporter.setProcessEnvironment(environment);
    exporter.start(Exporter, {Sample, QStringLiteral("--dir"), folder.path()});
    QVERIFY(exporter.waitForFinished(120000));
    QCOMPARE(exporter.exitCode(), 1);
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("4 of 4 slides could not be drawn")), qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("LibreOffice is not installed")), qPrintable(errors));
    QCOMPARE(errors.count(QStringLiteral("LibreOffice is not installed")), 1);
}

QTEST_GUILESS_MAIN(TestVantileExport)
#include "tst_vantileexport.moc"
