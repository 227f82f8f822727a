// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host application's script driver as a demo or a test runs it: its exit status,
// its messages, the screenshots and the usage events of the flow it drives.
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starts the host program as a separate process on a small script and judges it by what it leaves
// behind: exit status, stderr, screenshot files and an events file. init() gives each run a fresh
// directory, and runScript() writes the script there, runs the host in it and returns its status.
// The tests expect 2 for a script that is refused, 1 for a step that fails while running and 0 for
// success.
const QString Host = QStringLiteral(VANTILE_HOST_PROGRAM);
const QString Sample = QStringLiteral(VANTILE_SAMPLE_DECK);

} // namespace

class TestHostScript : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so settings,
    // screenshots and events of one run can't reach the next.
    void init();
    void refusesBadScripts_data();
    void refusesBadScripts();
    void failsClearlyAtRunTime_data();
    void failsClearlyAtRunTime();
    void drivesTheDialog();

private:
    // Runs the host with the script text; its exit status, stderr in `messages`.
    int runScript(const QByteArray &script, QString *messages, const QStringList &environment = {});

    // Held by pointer so that init() can replace it; the directory it held before is deleted with
    // its contents.
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void TestHostScript::init()
{
    m_pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pDir->isValid());
}

// Returns -1 when the script can't be written or the host doesn't start, hangs or crashes, which
// no test takes for an expected status. `messages` is filled only once the host has finished.
int TestHostScript::runScript(const QByteArray &script, QString *messages, const QStringList &environment)
{
    const QString path = m_pDir->filePath(QStringLiteral("steps.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return -1;
    // Closing flushes the buffered text, so the host reads the whole script.
    file.close();
    QProcess host;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the host draw its windows without a display, and its own config
    // directory keeps the user's settings out of the run.
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), m_pDir->filePath(QStringLiteral("config")));
    // Applied last, so a test can override the values above. Only the first '=' splits a setting:
    // "A=b=c" sets A to "b=c".
    for (const QString &setting : environment)
        variables.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    host.setProcessEnvironment(variables);
    // Relative paths resolve here, such as the missing deck's name and the screenshots folder.
    host.setWorkingDirectory(m_pDir->path());
    host.start(Host, {QStringLiteral("--script"), path});
    // Two minutes, far above the one-second timeouts the failing scripts set for themselves.
    if (!host.waitForFinished(120000)) {
        host.kill();
        // Waits for the killed process to end before the QProcess is destroyed.
        host.waitForFinished();
        return -1;
    }
    *messages = QString::fromLocal8Bit(host.readAllStandardError());
    return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
}

void TestHostScript::refusesBadScripts_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown step") << QByteArray("# a comment\n\nfrobnicate now\n") << ":3: unknown step \"frobnicate\"";
    QTest::newRow("unknown target") << QByteArray("click launch\n") << ":1: unknown click target \"launch\"";
    QTest::newRow("unknown state") << QByteArray("wait done\n") << ":1: unknown state \"done\"";
    QTest::newRow("missing argument") << QByteArray("open\n") << ":1: open needs an argument";
    QTest::newRow("bad entry point") << QByteArray("start toolbar\n") << ":1: start from file-menu or featured-apps";
    QTest::newRow("bad timeout") << QByteArray("timeout soon\n") << ":1: timeout needs a number of seconds";
}

// A script is checked whole before anything runs.
void TestHostScript::refusesBadScripts()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    QString messages;
    QCOMPARE(runScript(script, &messages), 2);
    QVERIFY2(messages.contains(message), qPrintable(messages));
}

void TestHostScript::failsClearlyAtRunTime_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("message");
    QTest::newRow("a state never reached")
        << QByteArray("timeout 1\nwait success\n") << QStringList()
        << ":2: wait success: timed out after 1 s; the dialog shows: closed";
    QTest::newRow("a control never shown")
        << QByteArray("timeout 1\nclick back\n") << QStringList() << ":2: click back: timed out after 1 s";
    QTest::newRow("a missing deck")
        << QByteArray("open no-such-deck.pptx\n") << QStringList() << "no-such-deck.pptx";
    QTest::newRow("no plug-in library")
        << QByteArray("start file-menu\n") << QStringList{"VANTILE_PLUGIN_LIBRARY=/no/such/libvantile.so"}
        << ":1: start file-menu: The plug-in library /no/such/libvantile.so cannot be loaded";
}

void TestHostScript::failsClearlyAtRunTime()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, environment);
    QFETCH(QString, message);
    QString messages;
    QCOMPARE(runScript(script, &messages, environment), 1);
    QVERIFY2(messages.contains(message), qPrintable(messages));
}

// From the File menu to the dialog and out of it again, with a screenshot per state and
// the events in the order the flow posts them.
void TestHostScript::drivesTheDialog()
{
    const QString events = m_pDir->filePath(QStringLiteral("events.jsonl"));
    QString messages;
    // Each wait step leaves a numbered screenshot named after its state, while the last step names
    // its own file without a number.
    QCOMPARE(runScript("open " + Sample.toUtf8() + "\nwait slides\nstart file-menu\nwait home\n"
                       "click close\nwait closed\nstart featured-apps\nwait home\nscreenshot again\n",
                       &messages, {QStringLiteral("VANTILE_EVENTS_FILE=") + events}),
             0);
    for (const char *name : {"01-slides", "02-home", "03-closed", "04-home", "again"}) {
        const QImage shot(m_pDir->filePath(QStringLiteral("screenshots/%1.png").arg(QLatin1String(name))));
        // A missing or unreadable file loads as a null image of width 0 and fails here as well.
        QVERIFY2(shot.width() > 400 && shot.height() > 300, name);
    }

    QFile file(events);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList flow;
    // One JSON object per line; the split leaves an empty piece after the final newline.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        const QJsonObject params = event.value(QStringLiteral("params")).toObject();
        QString entry = event.value(QStringLiteral("name")).toString();
        // Keys are added in this fixed order, giving entries like "pictureppt_start
        // from=orp_filemenu slide_count=4". toString() yields text only for JSON strings, so a
        // slide count sent as a number would show up as "slide_count=" and fail the comparison.
        for (const char *key : {"from", "slide_count", "user_click"}) {
            if (params.contains(QLatin1String(key)))
                entry += QStringLiteral(" %1=%2").arg(QLatin1String(key), params.value(QLatin1String(key)).toString());
        }
        flow << entry;
    }
    // Two openings but one close: the script ends with the second dialog still open, and no click
    // event is expected for that.
    QCOMPARE(flow, (QStringList{"pictureppt_show", "pictureppt_start from=orp_filemenu slide_count=4",
                                "pictureppt_clickbuttn user_click=close", "pictureppt_show",
                                "pictureppt_start from=orp_featuredapps slide_count=4"}));
}

// No GUI application is needed here: the windows belong to the host process, and QImage loads
// files without one.
QTEST_GUILESS_MAIN(TestHostScript)
#include "tst_hostscript.moc"
