// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kcloudjob.h"
#include "kcloudservice.h"

#include <QMutex>
#include <QPointer>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>

#include <atomic>

class QObject;

// The threads the cloud service copies uploads on, so that a large deck on a slow disk
// keeps no caller's event loop waiting. The host quitting (its application object
// ending, or the process exiting without ending it) waits for every copy to be done, as
// a cloud service of its own would go on copying: the user asked for the backup, and
// nobody would be left to tell that it was lost. A copy reads a regular file to its end,
// so the wait ends. The application object ending then hands the answers to the
// receivers still alive, which have no event loop left to take them from.
class KCloudWorkers
{
    Q_DISABLE_COPY(KCloudWorkers) // owns the threads of every upload
public:
    static KCloudWorkers &instance();
    ~KCloudWorkers();

    // Runs work on a worker thread, then calls answered in context's thread, and not at
    // all when context is deleted first. context must be alive during the call.
    void start(const KCloudJob::Work &work, QObject *context, const KCloudService::Answered &answered);

    // For tests: while held, every job waits at its next step until released or the host
    // quits, so that a copy stays under way for as long as a test needs.
    void setHeld(bool held);
    // Jobs started and not yet finished.
    int underWay() const;

private:
    KCloudWorkers();

    void waitWhileHeld();
    static void finishWhenHostQuits();
    void finishAll();
    void deliverAnswers();

    QThreadPool m_pool;
    std::atomic<int> m_nUnderWay{0};
    QMutex m_mutex;
    QWaitCondition m_released;
    // Whoever was promised an answer, for the host's end to deliver what is waiting.
    QVector<QPointer<QObject>> m_receivers;
    bool m_bHeld = false;
    bool m_bQuitting = false;
    // Whether the application object alive now waits for the jobs when it ends.
    bool m_bFinishedWithHost = false;
};
