// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cloudhelper.h>
#include <kaccount.h>
#include <kapplicationfacade.h>
#include <kdcinfoc.h>
#include <khostapplicationfacade.h>
#include <kuserinfo.h>
#include <postusageevent.h>
#include <usageevents.h>

#include <QtTest>

#include <memory>

namespace {

// Checks what the plug-in is told without a host facade and with one registered. The embedding
// host owns an account that is always signed in, a collector of its own and the callback for
// sign-ins, so a test can count login calls, end a sign-in by hand and read the events that were
// recorded. Registration passes a bare pointer, which the second test takes back before the host
// goes out of scope.
class KFixedAccount : public KAccount
{
public:
    bool isLogin() const override { return true; }
    void getUserInfo(KUserInfo &info) const override { info.userId = info.userName = QStringLiteral("carol"); }
    void login(quintptr, const QString &, const QString &) override { ++nLoginCalls; }
    int nLoginCalls = 0;
};

// A host that embeds Qt: its application object is a plain QApplication.
class KEmbeddingHostFacade : public KApplicationFacade
{
public:
    QString productVersion() const override { return QStringLiteral("7.4.7.2"); }
    // The account and the collector are members, so these pointers are valid only as long as the
    // facade lives.
    KAccount *account() override { return &m_account; }
    KDcInfoC *eventCollector() override { return &m_collector; }
    // Keeps only the latest callback and never calls it; the test does so to play the end of a
    // sign-in.
    void watchSignIns(QObject *, std::function<void(bool)> onFinished) override { m_onSignedIn = onFinished; }

    KFixedAccount m_account;
    KDcInfoC m_collector;
    std::function<void(bool)> m_onSignedIn;
};

} // namespace

// Inside a host whose Qt application object is not the host's own, the plug-in still
// reaches the host's account, version and collector.
class TestApplicationFacade : public QObject
{
    Q_OBJECT
private slots:
    void withoutHostFacadeIsSignedOut();
    void hostFacadeAnswers();
};

void TestApplicationFacade::withoutHostFacadeIsSignedOut()
{
    // The application object of this test is no facade, so instance() cannot get its answer by
    // casting it.
    QVERIFY(!dynamic_cast<KApplicationFacade *>(QCoreApplication::instance()));
    QVERIFY(KApplicationFacade::instance());
    QCOMPARE(KApplicationFacade::instance()->productVersion(), QString());
    QVERIFY(!CloudHelper::instance()->isLogin());
    CloudHelper::instance()->login(); // no account to ask: nothing happens

    KDcInfoC *collector = KDcInfoC::instance();
    QVERIFY(collector);
    // The count is compared with its earlier value, so events already in the collector do not
    // matter.
    const int before = collector->events().size();
    // Only the type is given here; the role checked below has to be filled in by postUsageEvent
    // from the sign-in state.
    QHash<QString, QString> params{{UsageKey::Type, UsageValue::ShowHomepage}};
    postUsageEvent(UsageEvent::Show, params, true);
    QCOMPARE(collector->events().size(), before + 1);
    QCOMPARE(collector->events().last().params.value(UsageKey::Role), QString::fromLatin1(UsageValue::RoleNoLogin));
}

void TestApplicationFacade::hostFacadeAnswers()
{
    const auto host = std::make_unique<KEmbeddingHostFacade>();
    KVexliteHost::setApplicationFacade(host.get());

    QCOMPARE(KApplicationFacade::instance()->productVersion(), QStringLiteral("7.4.7.2"));
    QVERIFY(CloudHelper::instance()->isLogin());
    // Registered after the helper was made, the host still reports the sign-in's end.
    QSignalSpy finished(CloudHelper::instance(), &CloudHelper::loginFinished);
    CloudHelper::instance()->login();
    QCOMPARE(host->m_account.nLoginCalls, 1);
    QVERIFY(host->m_onSignedIn);
    host->m_onSignedIn(true);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
    QHash<QString, QString> params{{UsageKey::Type, UsageValue::ShowHomepage}};
    postUsageEvent(UsageEvent::Show, params, true);

    // Unregistering leaves the host object alive, so its collector can still be read. That
    // collector is new with the host, which is why exactly one event is expected, while the helper
    // must report signed out again.
    KVexliteHost::setApplicationFacade(nullptr);
    QCOMPARE(host->m_collector.events().size(), 1);
    QCOMPARE(host->m_collector.events().first().name, QStringLiteral("pictureppt_show"));
    QCOMPARE(host->m_collector.events().first().params.value(UsageKey::Role), QString::fromLatin1(UsageValue::RoleLogin));
    QVERIFY(!CloudHelper::instance()->isLogin());
}

QTEST_MAIN(TestApplicationFacade)
#include "tst_applicationfacade.moc"
