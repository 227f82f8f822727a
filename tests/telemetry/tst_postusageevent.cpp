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

using Params = QHash<QString, QString>;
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
    KDcInfoC collector;
    Params params{{UsageKey::Type, UsageValue::ShowHomepage}};
    const Params before = params;

    postUsageEvent(UsageEvent::Show, params, true);

    QVERIFY(collector.events().isEmpty());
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

private:
    QByteArray eventsFileContent() const;

    QTemporaryDir m_tempDir;
    QString m_strEventsFile;
};

void TestPostUsageEvent::initTestCase()
{
    QVERIFY(m_tempDir.isValid());
    m_strEventsFile = m_tempDir.filePath(QStringLiteral("events.jsonl"));
    KHostSettings::setValue(KHostSettings::EventsFile, m_strEventsFile);
}

QByteArray TestPostUsageEvent::eventsFileContent() const
{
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
    KEventRecorder recorder;
    Params params = callerParams;
    postUsageEvent(UsageEvent::Show, params, withRole);

    const QVector<KDcEvent> events = recorder.events();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.at(0).name, QStringLiteral("pictureppt_show"));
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

    const QList<QByteArray> lines = eventsFileContent().split('\n');
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.last(), QByteArray());
    const QJsonObject written = QJsonDocument::fromJson(lines.at(lines.size() - 2)).object();
    QCOMPARE(written.value("name").toString(), QStringLiteral("pictureppt_endppt"));
    QCOMPARE(written.value("params").toObject(),
             (QJsonObject{{"outcome", "success"}, {"plugin_version", version}}));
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
    const QByteArray fileBefore = eventsFileContent();
    Params params{{UsageKey::Type, UsageValue::ShowHomepage}};
    const Params before = params;

    postUsageEvent(UsageEvent::Show, params, true);

    QCOMPARE(params, before);
    QCOMPARE(eventsFileContent(), fileBefore);
    new KDcInfoC(QCoreApplication::instance());
}

int main(int argc, char *argv[])
{
    int failures = 0;
    {
        TestPostUsageEventWithoutApplication withoutApplication;
        failures += QTest::qExec(&withoutApplication, argc, argv);
    }
    KCoreApplication app(argc, argv);
    TestPostUsageEvent withApplication;
    QTEST_SET_MAIN_SOURCE_PATH
    failures += QTest::qExec(&withApplication, argc, argv);
    return failures;
}

#include "tst_postusageevent.moc"
