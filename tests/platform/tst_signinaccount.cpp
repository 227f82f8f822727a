// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kaccounthost.h>
#include <ksigninaccount.h>
#include <kuserinfo.h>

#include <QInputDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A host that keeps its user in memory and counts the sign-in boxes it made.
class KFakeAccountHost : public KAccountHost
{
public:
    // With bShowsBoxes false it plays a host that has no sign-in box to offer.
    explicit KFakeAccountHost(const QString &user, bool bShowsBoxes = true)
        : m_strUser(user)
        , m_bShowsBoxes(bShowsBoxes)
    {
    }

    QString signedInUser() const override { return m_strUser; }
    void setSignedInUser(const QString &user) override { m_strUser = user; }
    QInputDialog *createSignInBox(QWidget *parent, const QString &strReason) const override
    {
        if (!m_bShowsBoxes)
            return nullptr;
        // The method is const, so the counter and the box pointer have to be mutable. Just boxes
        // really made are counted, not requests answered with null.
        ++m_nBoxes;
        m_pBox = new QInputDialog(parent);
        m_pBox->setLabelText(strReason);
        return m_pBox;
    }

    QString m_strUser;
    const bool m_bShowsBoxes;
    mutable int m_nBoxes = 0;
    // Does not own the box; it turns null once the box is deleted, which lets the tests see that a
    // closed box goes away.
    mutable QPointer<QInputDialog> m_pBox;
};

// Goes through the account and not the host, so the tests see what users of the account see: an
// empty ID while nobody is signed in.
QString userId(const KAccount &account)
{
    KUserInfo info;
    account.getUserInfo(info);
    return info.userId;
}

} // namespace

// The sign-in flow every host shares, over a host that keeps its user in memory.
class TestSignInAccount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsTheSignIn_data();
    void endsTheSignIn();
    void opensOneBoxAtATime();
    void signsOutWithoutASignIn();
    void signsNobodyInWhereTheHostShowsNoBox();
};

void TestSignInAccount::endsTheSignIn_data()
{
    QTest::addColumn<QString>("stored"); // signed in at the start
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("offered"); // in the box as it opens
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("signedIn"); // what the sign-in tells

    QTest::newRow("signs in") << "" << "" << "" << "bob" << true << "bob" << true;
    QTest::newRow("name trimmed") << "" << "" << "" << "  bob " << true << "bob" << true;
    QTest::newRow("hint offered") << "" << "carol" << "carol" << "carol" << true << "carol" << true;
    QTest::newRow("signed-in user offered") << "alice" << "" << "alice" << "bob" << true << "bob" << true;
    // A hint wins over the stored user as the offered name; without one the stored user is
    // offered.
    QTest::newRow("hint over the signed-in user") << "alice" << "carol" << "carol" << "carol" << true << "carol" << true;
    // The two spaces trim to nothing, which ends the existing sign-in although the box was
    // accepted. The sign-in then reports false, as it does for a cancel, but a cancel keeps
    // "alice".
    QTest::newRow("blank signs out") << "alice" << "" << "alice" << "  " << true << "" << false;
    QTest::newRow("cancelled, signed in") << "alice" << "" << "alice" << "bob" << false << "alice" << false;
    QTest::newRow("cancelled, signed out") << "" << "" << "" << "bob" << false << "" << false;
}

void TestSignInAccount::endsTheSignIn()
{
    QFETCH(QString, stored);
    QFETCH(QString, hint);
    QFETCH(QString, offered);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, kept);
    QFETCH(bool, signedIn);

    // The host is declared before the account built on it, so it is destroyed after it.
    KFakeAccountHost host(stored);
    KSignInAccount account(host);
    QCOMPARE(account.isLogin(), !stored.isEmpty());
    QCOMPARE(userId(account), stored);

    QSignalSpy finished(&account, &KSignInAccount::signInFinished);
    // login() returns while the box is still open, so the test can play the user; the outcome
    // arrives through signInFinished.
    account.login(0, hint, QStringLiteral("Why"));
    QPointer<QInputDialog> box = host.m_pBox;
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->labelText(), QStringLiteral("Why"));
    QCOMPARE(box->textValue(), offered);
    box->setTextValue(typed);
    if (accepted)
        box->accept();
    else
        box->reject();

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), signedIn);
    QCOMPARE(host.m_strUser, kept);
    QCOMPARE(account.isLogin(), !kept.isEmpty());
    QCOMPARE(userId(account), kept);
    // The box is not deleted at once, so this check keeps the event loop running until the pointer
    // turns null.
    QTRY_VERIFY(!box); // closed boxes go
}

void TestSignInAccount::opensOneBoxAtATime()
{
    // The braces matter: with round ones, host(QString()) would declare a function.
    KFakeAccountHost host{QString()};
    KSignInAccount account(host);
    account.login(0, QString(), QString());
    QPointer<QInputDialog> first = host.m_pBox;
    // While a box is open, a second request makes no new one, and the first stays visible.
    account.login(0, QStringLiteral("bob"), QString());
    QCOMPARE(host.m_nBoxes, 1);
    QVERIFY(first && first->isVisible());
    first->reject();
    // The closed box has to be gone before the next request, which must then make a second one.
    QTRY_VERIFY(!first);
    account.login(0, QString(), QString());
    QCOMPARE(host.m_nBoxes, 2);
}

void TestSignInAccount::signsOutWithoutASignIn()
{
    KFakeAccountHost host(QStringLiteral("alice"));
    KSignInAccount account(host);
    QSignalSpy finished(&account, &KSignInAccount::signInFinished);
    account.signOut();
    QVERIFY(host.m_strUser.isEmpty());
    QVERIFY(!account.isLogin());
    // The signal reports the end of a sign-in, so a plain sign-out must not send it, nor open a
    // box.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(host.m_nBoxes, 0);
}

void TestSignInAccount::signsNobodyInWhereTheHostShowsNoBox()
{
    KFakeAccountHost host(QString(), false);
    KSignInAccount account(host);
    QSignalSpy finished(&account, &KSignInAccount::signInFinished);
    account.login(0, QStringLiteral("bob"), QString());
    // Without a box there is no sign-in to finish: no signal comes, and the hint alone signs
    // nobody in.
    QCOMPARE(finished.count(), 0);
    QVERIFY(!account.isLogin());
}

// Input dialogs are widgets, so a full QApplication is needed.
QTEST_MAIN(TestSignInAccount)
#include "tst_signinaccount.moc"
