// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kfolloweventfilter.h>

#include <QPointer>
#include <QtTest>

// Keeps a second window centred on an anchor window and checks when that position is updated. Each
// test gets a fresh, visible anchor and follower from init(), builds a filter for the pair and,
// apart from the centring test, installs it on the anchor. From then on moves of the anchor drive
// the follower, whereas a resize leaves it where it is. The follower is a child of the anchor, so
// cleanup() has just the anchor to delete.
class TestKFollowEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void centresTheFollower();
    void followsMovesNotResizes();
    void followsWhileHidden();
    void goesAwayWithItsFollower();

private:
    QWidget *m_pAnchor = nullptr;
    QWidget *m_pFollower = nullptr;
};

void TestKFollowEventFilter::init()
{
    m_pAnchor = new QWidget;
    m_pAnchor->setGeometry(100, 100, 400, 300);
    // Qt::Tool makes the follower a window of its own despite its parent, so its position is in
    // screen coordinates and doesn't change by itself when the anchor moves.
    m_pFollower = new QWidget(m_pAnchor, Qt::Tool);
    m_pFollower->setGeometry(0, 0, 120, 80);
    m_pAnchor->show();
    m_pFollower->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pAnchor));
    QVERIFY(QTest::qWaitForWindowExposed(m_pFollower));
}

void TestKFollowEventFilter::cleanup()
{
    delete m_pAnchor;
}

static QPoint globalCentre(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

void TestKFollowEventFilter::centresTheFollower()
{
    // The filter isn't installed here: updatePosition() has to work when called directly.
    KFollowEventFilter follow(m_pAnchor, m_pFollower, nullptr);
    follow.updatePosition();
    // Window frames aside, the anchor's centre is (100 + 199, 100 + 149) = (299, 249), which puts
    // the 120 x 80 follower at (240, 210).
    QCOMPARE(globalCentre(m_pFollower), globalCentre(m_pAnchor));
    const QPoint placed = m_pFollower->pos();

    follow.updatePosition();
    // Calling it again on a centred follower must not shift it, for example through rounding.
    QCOMPARE(m_pFollower->pos(), placed);
}

void TestKFollowEventFilter::followsMovesNotResizes()
{
    auto *follow = new KFollowEventFilter(m_pAnchor, m_pFollower, m_pAnchor);
    follow->updatePosition();
    m_pAnchor->installEventFilter(follow);
    const QPoint centred = m_pFollower->pos();

    m_pAnchor->move(m_pAnchor->pos() + QPoint(30, -12));
    QTRY_COMPARE(m_pFollower->pos(), centred + QPoint(30, -12));

    m_pAnchor->move(m_pAnchor->pos() - QPoint(30, -12));
    QTRY_COMPARE(m_pFollower->pos(), centred);

    m_pAnchor->resize(600, 500);
    QCoreApplication::processEvents();
    // Growing from 400 x 300 to 600 x 500 shifts the anchor's centre by (100, 100), so a follower
    // that was centred again would not be at its old position.
    QCOMPARE(m_pFollower->pos(), centred);
}

void TestKFollowEventFilter::followsWhileHidden()
{
    auto *follow = new KFollowEventFilter(m_pAnchor, m_pFollower, m_pAnchor);
    follow->updatePosition();
    m_pAnchor->installEventFilter(follow);
    const QPoint centred = m_pFollower->pos();

    // A drag is many small moves, here while the follower is hidden.
    m_pFollower->hide();
    for (int i = 1; i <= 4; ++i) {
        m_pAnchor->move(m_pAnchor->pos() + QPoint(10, 5));
        // The expected place is computed from the start, (30, 15) after three steps, so an error
        // that builds up from move to move would show.
        QTRY_COMPARE(m_pFollower->pos(), centred + i * QPoint(10, 5));
    }
    m_pFollower->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pFollower));
    QCOMPARE(globalCentre(m_pFollower), globalCentre(m_pAnchor));
}

void TestKFollowEventFilter::goesAwayWithItsFollower()
{
    QPointer<KFollowEventFilter> follow = new KFollowEventFilter(m_pAnchor, m_pFollower, m_pAnchor);
    m_pAnchor->installEventFilter(follow);

    delete m_pFollower;
    // Nothing in this test deletes the filter; it has to go because its follower did. The retry
    // allows for a deferred deletion.
    QTRY_VERIFY(!follow);
    // Under AddressSanitizer a filter left behind would touch the deleted follower here.
    m_pAnchor->move(m_pAnchor->pos() + QPoint(10, 10));
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestKFollowEventFilter)
#include "tst_kfolloweventfilter.moc"
