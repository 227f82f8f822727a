// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcloudworkers.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <memory>

KCloudWorkers &KCloudWorkers::instance()
{
    static KCloudWorkers workers;
    return workers;
}

KCloudWorkers::KCloudWorkers()
{
    qRegisterMetaType<KCloudService::Answer>();
}

KCloudWorkers::~KCloudWorkers()
{
    finishAll();
}

void KCloudWorkers::start(const KCloudJob::Work &work, QObject *context, const KCloudService::Answered &answered)
{
    {
        const QMutexLocker lock(&m_mutex);
        // Post routines run as the application object ends, before its children (the
        // receivers of the answers) are deleted, and are forgotten once run.
        if (!m_bFinishedWithHost) {
            qAddPostRoutine(&KCloudWorkers::finishWhenHostQuits);
            m_bFinishedWithHost = true;
        }
        m_receivers.removeAll(nullptr);
        if (!m_receivers.contains(context))
            m_receivers.append(context);
    }
    // Made and connected here, while context is surely alive; the connection dies with
    // context, so an answer to a deleted receiver is dropped, not delivered.
    const auto job = std::make_shared<KCloudJob>(work);
    QObject::connect(job.get(), &KCloudJob::finished, context, answered, Qt::QueuedConnection);
    ++m_nUnderWay;
    m_pool.start([this, job] {
        job->run([this] { waitWhileHeld(); });
        --m_nUnderWay;
    });
}

void KCloudWorkers::setHeld(bool held)
{
    const QMutexLocker lock(&m_mutex);
    m_bHeld = held;
    m_released.wakeAll();
}

int KCloudWorkers::underWay() const
{
    return m_nUnderWay;
}

void KCloudWorkers::waitWhileHeld()
{
    const QMutexLocker lock(&m_mutex);
    while (m_bHeld && !m_bQuitting)
        m_released.wait(&m_mutex);
}

void KCloudWorkers::finishWhenHostQuits()
{
    instance().finishAll();
    instance().deliverAnswers();
}

void KCloudWorkers::deliverAnswers()
{
    QVector<QPointer<QObject>> receivers;
    {
        const QMutexLocker lock(&m_mutex);
        receivers.swap(m_receivers);
    }
    // An answer may pass its result on by a queued call of its own (the IPC layer makes
    // one), which only the next round delivers; calls posted while a round runs wait.
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        for (const QPointer<QObject> &receiver : qAsConst(receivers)) {
            // An answer reaches a receiver of another thread through that thread's own loop.
            if (receiver && receiver->thread() == QThread::currentThread())
                QCoreApplication::sendPostedEvents(receiver, QEvent::MetaCall);
        }
    }
}

void KCloudWorkers::finishAll()
{
    {
        const QMutexLocker lock(&m_mutex);
        m_bQuitting = true;
        m_released.wakeAll();
    }
    m_pool.waitForDone();
    const QMutexLocker lock(&m_mutex);
    // A host that makes a new application object starts afresh.
    m_bQuitting = false;
    m_bFinishedWithHost = false;
}
