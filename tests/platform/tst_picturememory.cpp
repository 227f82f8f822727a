// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The budget the slide pictures drawn ahead and judged as JPEG share.
#include <kpicturememory.h>

#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

constexpr qint64 Budget = 100;

// A thread that reserves bytes from the budget and holds them until the test ends.
class KWaitingReservation
{
public:
    KWaitingReservation(KPictureMemory &budget, qint64 bytes, const std::atomic<bool> *giveUp = nullptr)
        : m_pThread(QThread::create([this, &budget, bytes, giveUp] {
            m_reservation = budget.reserve(bytes, giveUp);
            m_bDone = true;
        }))
    {
        m_pThread->start();
    }
    ~KWaitingReservation() { m_pThread->wait(); }

    bool isDone() const { return m_bDone; }
    bool isValid() const { return m_bDone && m_reservation.isValid(); }

private:
    KPictureMemory::Reservation m_reservation;
    std::atomic<bool> m_bDone{false};
    std::unique_ptr<QThread> m_pThread;
};

} // namespace

class TestPictureMemory : public QObject
{
    Q_OBJECT

private slots:
    void waitsUntilTheMemoryFits();
    void oneReservationAlwaysGoes();
    void givingUpEndsTheWait();
};

void TestPictureMemory::waitsUntilTheMemoryFits()
{
    KPictureMemory budget(Budget);
    KPictureMemory::Reservation drawn = budget.take(70);
    const KPictureMemory::Reservation judged = budget.reserve(20);
    QVERIFY(judged.isValid());
    KWaitingReservation waiting(budget, 20);
    QTest::qWait(100);
    QVERIFY(!waiting.isDone());
    QCOMPARE(budget.countedBytes(), qint64(90));
    drawn = KPictureMemory::Reservation();
    QTRY_VERIFY(waiting.isValid());
    QCOMPARE(budget.countedBytes(), qint64(40));
}

// Slides drawn ahead that nobody asks for may hold the whole budget and more; the pictures
// judged then go one at a time rather than never.
void TestPictureMemory::oneReservationAlwaysGoes()
{
    KPictureMemory budget(Budget);
    const KPictureMemory::Reservation drawn = budget.take(2 * Budget);
    auto first = std::make_unique<KPictureMemory::Reservation>(budget.reserve(Budget + 1));
    QVERIFY(first->isValid());
    KWaitingReservation second(budget, 1);
    QTest::qWait(100);
    QVERIFY(!second.isDone());
    first.reset();
    QTRY_VERIFY(second.isValid());
}

void TestPictureMemory::givingUpEndsTheWait()
{
    KPictureMemory budget(Budget);
    const KPictureMemory::Reservation judged = budget.reserve(Budget);
    std::atomic<bool> giveUp{false};
    KWaitingReservation waiting(budget, 1, &giveUp);
    QTest::qWait(100);
    QVERIFY(!waiting.isDone());
    giveUp = true;
    budget.wakeWaiting();
    QTRY_VERIFY(waiting.isDone());
    QVERIFY(!waiting.isValid());
    QCOMPARE(budget.countedBytes(), qint64(Budget));
}

QTEST_MAIN(TestPictureMemory)
#include "tst_picturememory.moc"
