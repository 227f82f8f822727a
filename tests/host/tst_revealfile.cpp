// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <revealfile.h>

#include <filemanagerhost.h>

#include <QDir>
#include <QtTest>

using KRequest = QPair<QString, QStringList>;

// Checks two ways of showing a file to the user: the Explorer command line built for a path, and
// the request that revealFile() makes elsewhere, either a ShowItems call on the bus or the opening
// of the folder. Qt Test runs each test function once for every row of its _data function. For the
// second test a recorder takes the requests and collects them in m_requests, and cleanup() removes
// it again between rows.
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
    QVector<KRequest> m_requests;
};

void TestRevealFile::cleanup()
{
    // Qt Test calls cleanup() after each row, also when a failed QCOMPARE has left the test early,
    // so no row sees the recorder or the requests of the one before.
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
    // Explorer separates its arguments at commas, so a comma in the file name has to stay inside
    // the quotes.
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
    QTest::addColumn<QString>("path");
    QTest::addColumn<KRequest>("request");

    QTest::newRow("shown selected")
        << true << "/home/ann/My Out/Q3 review_1.pptx"
        << KRequest("org.freedesktop.FileManager1.ShowItems",
                    {"file:///home/ann/My%20Out/Q3%20review_1.pptx", ""});
    // Only the double quote is encoded, as %22; the other characters may stand in a URL's path as
    // they are.
    QTest::newRow("quotes and semicolons stay in the name")
        << true << "/tmp/a\"b;$(x)'.pptx"
        << KRequest("org.freedesktop.FileManager1.ShowItems",
                    {"file:///tmp/a%22b;$(x)'.pptx", ""});
    QTest::newRow("no bus: its folder opened")
        << false << "/home/ann/My Out/Q3 review_1.pptx"
        << KRequest("QDesktopServices::openUrl", {"file:///home/ann/My Out"});
    // The expected URL is built from the working directory at run time, so the row holds wherever
    // the test is started.
    QTest::newRow("relative path made absolute")
        << true << "out/deck_1.pptx"
        << KRequest("org.freedesktop.FileManager1.ShowItems",
                    {QUrl::fromLocalFile(QDir::current().absoluteFilePath("out/deck_1.pptx"))
                         .toString(QUrl::FullyEncoded),
                     ""});
}

void TestRevealFile::asksTheFileManagerToShowTheFile()
{
    QFETCH(bool, fileManagerOnBus);
    QFETCH(QString, path);
    QFETCH(KRequest, request);
    KFileManagerHost::setRecorder(
        [this](const QString &name, const QStringList &arguments) {
            m_requests.append({name, arguments});
        },
        fileManagerOnBus);
    revealFile(path);
    // Compares the whole list, so a second request fails the test just as a wrong one does.
    QCOMPARE(m_requests, QVector<KRequest>{request});
}

QTEST_GUILESS_MAIN(TestRevealFile)
#include "tst_revealfile.moc"
