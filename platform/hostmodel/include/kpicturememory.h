// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <atomic>

// The memory the slide pictures of this process take while workers draw, encode and
// judge them, counted in one budget. Work bounded by its own number (the slides drawn
// ahead, which their renderer holds until asked for) takes its memory at once; work that
// is not (the pictures judged as JPEG, one per core) waits until its memory fits beside
// all the rest. One of the latter always goes, so that no wait is endless even when
// the budget is held by slides that nobody will ask for.
class KPictureMemory
{
public:
    static constexpr qint64 BudgetBytes = 96 * 1024 * 1024;

    // Bytes counted in a budget until it is destroyed; empty when it was given up.
    class Reservation
    {
    public:
        Reservation() = default;
        Reservation(Reservation &&other) noexcept;
        Reservation &operator=(Reservation &&other) noexcept;
        ~Reservation();
        Reservation(const Reservation &) = delete; // would hand the bytes back twice
        Reservation &operator=(const Reservation &) = delete;

        bool isValid() const { return m_pBudget != nullptr; }

    private:
        friend class KPictureMemory;
        Reservation(KPictureMemory *budget, qint64 bytes, bool bWaited);
        void release();

        KPictureMemory *m_pBudget = nullptr;
        qint64 m_nBytes = 0;
        bool m_bWaited = false;
    };

    explicit KPictureMemory(qint64 budgetBytes);
    KPictureMemory(const KPictureMemory &) = delete; // reservations point at it
    KPictureMemory &operator=(const KPictureMemory &) = delete;

    // The budget of the process's pictures, of BudgetBytes.
    static KPictureMemory &process();

    // Counts `bytes` at once, over the budget if need be.
    Reservation take(qint64 bytes);
    // Waits until `bytes` fit beside all that is counted, or until no other reservation
    // made here is out; or until *giveUp is set (and wakeWaiting() called), for an empty
    // reservation.
    Reservation reserve(qint64 bytes, const std::atomic<bool> *giveUp = nullptr);
    // Lets every waiting reserve() look at its giveUp flag again.
    void wakeWaiting();
    qint64 countedBytes() const;

private:
    void release(qint64 bytes, bool bWaited);

    const qint64 m_nBudgetBytes;
    mutable QMutex m_mutex;
    QWaitCondition m_released;
    qint64 m_nCountedBytes = 0;
    int m_nWaitedReservations = 0;
};
