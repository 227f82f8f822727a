// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <revealfile.h>

#include <filemanagerhost.h>

#include <QDir>
#include <QtTest>

using KRequest = QPair<QString, QStringList>;

// Checks the Explorer command line as text, and the requests made to show a file through D-Bus or
// xdg-open. For the latter, a recorder set on KFileManagerHost logs each request in m_requests and
// answers whether it succeeded. Each row states which requests are refused, which must be made and
// in what order, and what the caller is finally told.
class TestRevealFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void buildsTheExplorerCommand_data();
    void buildsTheExplorerCommand();
    void asksTheFileManagerToShowTheFile_data();
    void asksTheFileManagerToShowTheFile();

private:
    // Filled by the recorder in the order the requests arrive, each with its name and arguments.
    QVector<KRequest> m_requests;
};

void TestRevealFile::cleanup()
{
    // Runs after every data row: the recorder holds a pointer to this object, and requests left in
    // the log would be compared with the next row's.
    KFileManagerHost::setRecorder({}, false);
    m_requests.clear();
}

void TestRevealFile::buildsTheExplorerCommand_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("plain") << R"(C:\Out\deck_1798099200.pptx)"
                           << R"(explorer /select,"C:\Out\deck_1798099200.pptx")";
    QTest::newRow("spaces") << R"(C:\My Files\Q3 review_1798099200.pptx)"
                            << R"(explorer /select,"C:\My Files\Q3 review_1798099200.pptx")";
    // Explorer separates its arguments with commas, so the quotes around the path keep
    // a,b.v1.2_7.pptx in one piece.
    QTest::newRow("commas and dots") << R"(\\server\share\a,b.v1.2_7.pptx)"
                                     << R"(explorer /select,"\\server\share\a,b.v1.2_7.pptx")";
}

void TestRevealFile::buildsTheExplorerCommand()
{
    QFETCH(QString, path);
    QFETCH(QString, commandLine);
    const KExplorerCommand command = explorerSelectCommand(path);
    QCOMPARE(command.strProgram, QStringLiteral("explorer"));
    QCOMPARE(command.commandLine(), commandLine);
}

void TestRevealFile::asksTheFileManagerToShowTheFile_data()
{
    QTest::addColumn<bool>("fileManagerOnBus");
    QTest::addColumn<QStringList>("refused"); // the requests that show nothing
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVector<KRequest>>("requests");
    QTest::addColumn<bool>("shown");

    const KRequest showSample("org.freedesktop.FileManager1.ShowItems",
                              {"file:///home/ann/My%20Out/Q3%20review_1.pptx", ""});
    // The fallback names the folder, not the file, and its space stays as it is, whereas ShowItems
    // gets %20.
    const KRequest openSampleFolder("xdg-open", {"file:///home/ann/My Out"});
    const QString sample = QStringLiteral("/home/ann/My Out/Q3 review_1.pptx");
    QTest::newRow("shown selected") << true << QStringList() << sample << QVector<KRequest>{showSample} << true;
    // Only the double quote is percent-encoded, as %22; the other characters may stand in a URL
    // path.
    QTest::newRow("quotes and semicolons stay in the name")
        << true << QStringList() << "/tmp/a\"b;$(x)'.pptx"
        << QVector<KRequest>{{"org.freedesktop.FileManager1.ShowItems", {"file:///tmp/a%22b;$(x)'.pptx", ""}}}
        << true;
    // Without a bus, ShowItems is not even tried, so the folder request is the only one.
    QTest::newRow("no bus: its folder opened")
        << false << QStringList() << sample << QVector<KRequest>{openSampleFolder} << true;
    // A refused ShowItems stays in the log, followed by the attempt to open the folder.
    QTest::newRow("no file manager on the bus: its folder opened")
        << true << QStringList{"org.freedesktop.FileManager1.ShowItems"} << sample
        << QVector<KRequest>{showSample, openSampleFolder} << true;
    QTest::newRow("nothing opens folders")
        << false << QStringList{"xdg-open"} << sample << QVector<KRequest>{openSampleFolder} << false;
    QTest::newRow("neither on the bus nor elsewhere")
        << true << QStringList{"org.freedesktop.FileManager1.ShowItems", "xdg-open"} << sample
        << QVector<KRequest>{showSample, openSampleFolder} << false;
    // The expected URL is worked out at run time, as it depends on the folder the test is started
    // from.
    QTest::newRow("relative path made absolute")
        << true << QStringList() << "out/deck_1.pptx"
        << QVector<KRequest>{{"org.freedesktop.FileManager1.ShowItems",
                              {QUrl::fromLocalFile(QDir::current().absoluteFilePath("out/deck_1.pptx"))
                                   .toString(QUrl::FullyEncoded),
                               ""}}}
        << true;
}

// The caller learns whether anything showed the file, once.
void TestRevealFile::asksTheFileManagerToShowTheFile()
{
    QFETCH(bool, fileManagerOnBus);
    QFETCH(QStringList, refused);
    QFETCH(QString, path);
    QFETCH(QVector<KRequest>, requests);
    QFETCH(bool, shown);
    KFileManagerHost::setRecorder(
        [this, refused](const QString &name, const QStringList &arguments) {
            // Logged before the answer is given, so that refused requests are compared too.
            m_requests.append({name, arguments});
            return !refused.contains(name);
        },
        fileManagerOnBus);
    // A list rather than a single bool, so that a missing or repeated answer fails. It is read
    // right after the call, so the answer must arrive before revealFile returns.
    QVector<bool> answers;
    revealFile(path, [&answers](bool answer) { answers.append(answer); });
    QCOMPARE(m_requests, requests);
    QCOMPARE(answers, QVector<bool>{shown});
}

// Nothing here draws, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestRevealFile)
#include "tst_revealfile.moc"
