// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <postusageevent.h>
#include <usageevents.h>

#include <kcoreapplication.h>
#include <kdcinfoc.h>
#include <keventrecorder.h>
#include <khostsettings.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using Params = QHash<QString, QString>;
// Checks what postUsageEvent() does to the caller's parameters, what reaches the host's collector
// and what lands in the events file. main() runs two test objects in a fixed order, the first
// before an application object exists and the second while one lives. The second object's tests
// share the process-wide collector and one temporary events file, so a test that deletes the
// collector or changes the path puts a working one back. A KEventRecorder narrows the checks to
// the events posted since it was made.
Q_DECLARE_METATYPE(Params)

// Runs before any application object exists.
class TestPostUsageEventWithoutApplication : public QObject
{
    Q_OBJECT
private slots:
    void dropsWithoutApplicationObject();
};

void TestPostUsageEventWithoutApplication::dropsWithoutApplicationObject()
{
    // With a collector present, the missing application object is the only thing this test takes
    // away.
    KDcInfoC collector;
    Params params{{UsageKey::Type, UsageValue::ShowHomepage}};
    const Params before = params;

    postUsageEvent(UsageEvent::Show, params, true);

    QVERIFY(collector.events().isEmpty());
    // Although a role is asked for, a dropped event must leave the caller's parameters as they
    // were: no role and no version added.
    QCOMPARE(params, before);
}

class TestPostUsageEvent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void role_data();
    void role();
    void pluginVersionAndCollectorArguments_data();
    void pluginVersionAndCollectorArguments();
    void dropsWithoutCollector();
    void saysOnceWhenEventsCannotBeWritten_data();
    void saysOnceWhenEventsCannotBeWritten();

private:
    QByteArray eventsFileContent() const;

    QTemporaryDir m_tempDir;
    QString m_strEventsFile;
};

void TestPostUsageEvent::initTestCase()
{
    QVERIFY(m_tempDir.isValid());
    m_strEventsFile = m_tempDir.filePath(QStringLiteral("events.jsonl"));
    // Set before the first event is posted, so that the events go to the temporary folder.
    KHostSettings::setValue(KHostSettings::EventsFile, m_strEventsFile);
}

QByteArray TestPostUsageEvent::eventsFileContent() const
{
    // Lets pending writes finish before the file is read. Without a collector there is nothing to
    // wait for, and a file that cannot be opened reads as empty.
    if (KDcInfoC::instance())
        KDcInfoC::instance()->waitForEventsFile();
    QFile file(m_strEventsFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestPostUsageEvent::role_data()
{
    QTest::addColumn<QString>("signedInUser");
    QTest::addColumn<bool>("withRole");
    QTest::addColumn<Params>("callerParams");
    QTest::addColumn<QString>("role"); // null: no "role" key

    const Params show{{UsageKey::Type, UsageValue::ShowHomepage}};
    // Claims a login while the row that uses it is signed out, so a caller's value that survived
    // would be noticed.
    const Params staleRole{{UsageKey::Type, UsageValue::ShowHomepage}, {UsageKey::Role, UsageValue::RoleLogin}};
    QTest::newRow("not asked, signed out") << QString() << false << show << QString();
    QTest::newRow("not asked, signed in") << "alice" << false << show << QString();
    QTest::newRow("signed out") << QString() << true << show << UsageValue::RoleNoLogin;
    QTest::newRow("signed in") << "alice" << true << show << UsageValue::RoleLogin;
    QTest::newRow("caller's role replaced") << QString() << true << staleRole << UsageValue::RoleNoLogin;
}

void TestPostUsageEvent::role()
{
    QFETCH(QString, signedInUser);
    QFETCH(bool, withRole);
    QFETCH(Params, callerParams);
    QFETCH(QString, role);

    KHostSettings::setValue(KHostSettings::SignedInUser, signedInUser);
    // Made just before the post, so the count of one below leaves out the events of earlier rows.
    KEventRecorder recorder;
    Params params = callerParams;
    postUsageEvent(UsageEvent::Show, params, withRole);

    const QVector<KDcEvent> events = recorder.events();
    QCOMPARE(events.size(), 1);
    // Spelled out rather than taken from UsageEvent, so that a changed constant fails the test.
    QCOMPARE(events.at(0).name, QStringLiteral("pictureppt_show"));
    // The parameters are changed in place: the caller's hash ends up equal to what the collector
    // received.
    QCOMPARE(events.at(0).params, params);
    QCOMPARE(params.value(UsageKey::Type), QStringLiteral("show_homepage"));
    if (role.isNull())
        QVERIFY(!params.contains(UsageKey::Role));
    else
        QCOMPARE(params.value(UsageKey::Role), role);
}

void TestPostUsageEvent::pluginVersionAndCollectorArguments_data()
{
    QTest::addColumn<Params>("callerParams");

    QTest::newRow("no version") << Params{{UsageKey::Outcome, UsageValue::Success}};
    QTest::newRow("caller's version replaced")
        << Params{{UsageKey::Outcome, UsageValue::Success}, {UsageKey::PluginVersion, "0.0.1-stale"}};
}

void TestPostUsageEvent::pluginVersionAndCollectorArguments()
{
    QFETCH(Params, callerParams);

    // The version the host's registry has for the plug-in: the project's version.
    const QString version = QStringLiteral(VANTILE_VERSION);
    KEventRecorder recorder;
    Params params = callerParams;
    // No role is asked for, so the outcome and the version are the only parameters expected in the
    // file.
    postUsageEvent(UsageEvent::EndExport, params, false);

    QCOMPARE(params.value(UsageKey::PluginVersion), version);
    const QVector<KDcEvent> events = recorder.events();
    QCOMPARE(events.size(), 1);
    const KDcEvent &event = events.at(0);
    QCOMPARE(event.params, params);
    QCOMPARE(event.nAppId, 0u);
    QCOMPARE(event.nEventType, 0u);
    QCOMPARE(event.nProbability, 1);
    QCOMPARE(event.bRealTime, true);

    // Each event is a line ended by a newline, so splitting leaves an empty last element: "a\nb\n"
    // gives "a", "b" and "", and the newest event is at size() - 2.
    const QList<QByteArray> lines = eventsFileContent().split('\n');
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.last(), QByteArray());
    const QJsonObject written = QJsonDocument::fromJson(lines.at(lines.size() - 2)).object();
    QCOMPARE(written.value("name").toString(), QStringLiteral("pictureppt_endppt"));
    // Comparing the whole object also catches a key too many.
    QCOMPARE(written.value("params").toObject(),
             (QJsonObject{{"outcome", "success"}, {"plugin_version", version}}));
    // The default of -1 tells a missing key from a stored 0; the probability below expects 1, so
    // the usual default of 0 is enough there.
    QCOMPARE(written.value("appId").toInt(-1), 0);
    QCOMPARE(written.value("eventType").toInt(-1), 0);
    QCOMPARE(written.value("probability").toInt(), 1);
    QCOMPARE(written.value("realTime").toBool(), true);
    QVERIFY(QDateTime::fromString(written.value("time").toString(), Qt::ISODateWithMs).isValid());
}

void TestPostUsageEvent::dropsWithoutCollector()
{
    delete KDcInfoC::instance();
    QVERIFY(!KDcInfoC::instance());
    // Read after the collector is gone, so no write of its own can change the file between the two
    // readings.
    const QByteArray fileBefore = eventsFileContent();
    Params params{{UsageKey::Type, UsageValue::ShowHomepage}};
    const Params before = params;

    postUsageEvent(UsageEvent::Show, params, true);

    QCOMPARE(params, before);
    QCOMPARE(eventsFileContent(), fileBefore);
    // The tests after this one use KDcInfoC::instance(), so a new collector must take the deleted
    // one's place.
    new KDcInfoC(QCoreApplication::instance());
}

namespace {

// At file scope because a Qt message handler is a plain function pointer and cannot capture a
// test's variables.
QStringList s_warnings;

void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Messages of other types are dropped while this handler is installed.
    if (type == QtWarningMsg)
        s_warnings.append(message);
}

} // namespace

void TestPostUsageEvent::saysOnceWhenEventsCannotBeWritten_data()
{
    QTest::addColumn<QString>("kind");
    // Text that the one warning must contain, next to the path.
    QTest::addColumn<QString>("reason");
    // Opening it for writing would wait for a reader for ever, on the GUI thread.
    QTest::newRow("a FIFO no one reads") << "fifo" << "it is a FIFO that no one reads";
    QTest::newRow("a folder") << "folder" << "Is a directory";
    QTest::newRow("a device") << "device" << "it is not a regular file";
    // Put in its place, it would have the events appended to a file of the user's.
    QTest::newRow("a link to another file") << "link" << "it is a symbolic link";
    QTest::newRow("a link that leads nowhere") << "dangling link" << "it is a symbolic link";
    // As a full disk cuts a write short.
    QTest::newRow("a file that cannot grow") << "limit" << "File too large";
}

// The events stay in memory, the caller is never held up, and the user is told once
// (on stderr, which is the host's log), not once per event.
void TestPostUsageEvent::saysOnceWhenEventsCannotBeWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // Nothing exists at this path yet; for the "limit" kind it stays so until the collector
    // writes.
    QString path = folder.filePath(QStringLiteral("events.jsonl"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("events.jsonl")));
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/null");
    const QString linked = folder.filePath(QStringLiteral("notes.txt"));
    // The linked file gets content of its own, which the end of the test expects to find
    // untouched.
    if (kind == QLatin1String("link")) {
        QFile notes(linked);
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("the user's notes") > 0);
    }
    // Matches both "link" and "dangling link". Only the first has created notes.txt above, so the
    // second link leads nowhere.
    if (kind.endsWith(QLatin1String("link")))
        QVERIFY(QFile::link(linked, path));
    KHostSettings::setValue(KHostSettings::EventsFile, path);
    rlimit unlimited{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // By default this signal ends the process when a write passes the size limit; ignored, it lets
    // the write fail with EFBIG, whose text is the reason expected above.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    if (kind == QLatin1String("limit")) {
        // Ten bytes are fewer than one event's line needs. Only the soft limit is lowered, since
        // an unprivileged process could not raise a lowered hard limit again.
        const rlimit limited{10, unlimited.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    KEventRecorder recorder;
    s_warnings.clear();
    const QtMessageHandler previousHandler = qInstallMessageHandler(recordWarning);
    // Two events, so that one warning in all can be told from one warning per event.
    for (int i = 0; i < 2; ++i) {
        Params params{{UsageKey::Type, UsageValue::ShowHomepage}};
        postUsageEvent(UsageEvent::Show, params, true);
    }
    // Waits while the handler, the limit and the path are still in force, so that both events meet
    // them.
    QVERIFY(KDcInfoC::instance()->waitForEventsFile());
    qInstallMessageHandler(previousHandler);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    // The signal's old action returns only after the limit is lifted, so no write can meet the
    // limit with the default action in place.
    std::signal(SIGXFSZ, previousSignal);
    // Back to the shared file for the tests that follow.
    KHostSettings::setValue(KHostSettings::EventsFile, m_strEventsFile);

    // Both events are kept in memory although neither could be written.
    QCOMPARE(recorder.events().size(), 2);
    QCOMPARE(s_warnings.size(), 1);
    QVERIFY2(s_warnings.first().contains(path) && s_warnings.first().contains(reason), qPrintable(s_warnings.first()));
    // The limit leaves room for ten bytes, yet the file must be empty: no part of a cut line may
    // stay behind.
    if (kind == QLatin1String("limit"))
        QCOMPARE(QFileInfo(path).size(), 0);
    if (kind == QLatin1String("link")) {
        QFile notes(linked);
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QCOMPARE(notes.readAll(), QByteArray("the user's notes"));
    }
    // Opening the link for writing with creation allowed would have made its target.
    if (kind == QLatin1String("dangling link"))
        QVERIFY(!QFileInfo::exists(linked));
}

// Adds up the failures of both runs, so the exit code is zero only if both pass.
int main(int argc, char *argv[])
{
    int failures = 0;
    {
        // Must run before the application object below is constructed, since its test is about the
        // absence of one.
        TestPostUsageEventWithoutApplication withoutApplication;
        failures += QTest::qExec(&withoutApplication, argc, argv);
    }
    // Declared before the test object, so it is destroyed after it and outlives its tests.
    KCoreApplication app(argc, argv);
    TestPostUsageEvent withApplication;
    QTEST_SET_MAIN_SOURCE_PATH
    failures += QTest::qExec(&withApplication, argc, argv);
    return failures;
}

#include "tst_postusageevent.moc"
