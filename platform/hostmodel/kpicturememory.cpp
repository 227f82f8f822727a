// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpicturememory.h"

#include "kpicturebuffers_p.h"

#include <QMutexLocker>

#include <utility>

// Counts the bytes of pictures against a budget. take() counts at once, reserve() may wait for
// room, and both return a movable Reservation that gives its bytes back when it ends, so the
// budget must outlive it. One mutex guards both counters.
KPictureMemory::Reservation::Reservation(KPictureMemory *budget, qint64 bytes, bool bWaited)
    : m_pBudget(budget)
    , m_nBytes(bytes)
    , m_bWaited(bWaited)
{
}

KPictureMemory::Reservation::Reservation(Reservation &&other) noexcept
    : m_pBudget(std::exchange(other.m_pBudget, nullptr))
    , m_nBytes(std::exchange(other.m_nBytes, 0))
    , m_bWaited(other.m_bWaited)
{
}

KPictureMemory::Reservation &KPictureMemory::Reservation::operator=(Reservation &&other) noexcept
{
    if (this != &other) {
        // Its own bytes go back first; overwritten, they would stay counted for good.
        release();
        m_pBudget = std::exchange(other.m_pBudget, nullptr);
        m_nBytes = std::exchange(other.m_nBytes, 0);
        m_bWaited = other.m_bWaited;
    }
    return *this;
}

KPictureMemory::Reservation::~Reservation()
{
    release();
}

void KPictureMemory::Reservation::release()
{
    if (m_pBudget)
        m_pBudget->release(m_nBytes, m_bWaited);
    m_pBudget = nullptr;
    m_nBytes = 0;
}

KPictureMemory::KPictureMemory(qint64 budgetBytes)
    : m_nBudgetBytes(budgetBytes)
{
}

KPictureMemory &KPictureMemory::process()
{
    // What the budget counts is what the process holds only once freed pictures leave it.
    static KPictureMemory budget = [] {
        returnPictureBuffersToTheSystem();
        return KPictureMemory(BudgetBytes);
    }();
    return budget;
}

KPictureMemory::Reservation KPictureMemory::take(qint64 bytes)
{
    bytes = qMax<qint64>(0, bytes);
    QMutexLocker locker(&m_mutex);
    m_nCountedBytes += bytes;
    return Reservation(this, bytes, false);
}

KPictureMemory::Reservation KPictureMemory::reserve(qint64 bytes, const std::atomic<bool> *giveUp)
{
    bytes = qMax<qint64>(0, bytes);
    QMutexLocker locker(&m_mutex);
    // With no other waited reservation open, a request passes whatever its size, so one above the
    // budget cannot wait forever. With a budget of 100 and 60 reserved, a request for 50 waits
    // until the 60 are returned.
    while (!(giveUp && giveUp->load()) && m_nWaitedReservations > 0 && m_nCountedBytes + bytes > m_nBudgetBytes)
        m_released.wait(&m_mutex);
    if (giveUp && giveUp->load())
        return Reservation();
    m_nCountedBytes += bytes;
    ++m_nWaitedReservations;
    return Reservation(this, bytes, true);
}

// Call this after setting a giveUp flag, since a waiting thread looks at the flag only when woken.
// The lock keeps the wake-up from falling between its test and its wait.
void KPictureMemory::wakeWaiting()
{
    QMutexLocker locker(&m_mutex);
    m_released.wakeAll();
}

qint64 KPictureMemory::countedBytes() const
{
    QMutexLocker locker(&m_mutex);
    return m_nCountedBytes;
}

void KPictureMemory::release(qint64 bytes, bool bWaited)
{
    QMutexLocker locker(&m_mutex);
    m_nCountedBytes -= bytes;
    if (bWaited)
        --m_nWaitedReservations;
    // Wakes all, because requests differ in size and the one woken alone might still not fit.
    m_released.wakeAll();
}
