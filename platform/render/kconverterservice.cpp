// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kconverterservice_p.h"

#include "kconverterlistener_p.h"
#include "kconverterprocess_p.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

namespace {

// How often a deck waiting for its turn looks at its cancel flag.
constexpr std::chrono::milliseconds PollInterval(50);

void stopAtApplicationEnd()
{
    KConverterService::instance().stop();
}

} // namespace

struct KConverterService::KJob
{
    explicit KJob(const KConversionRequest &deck)
        : request(deck)
    {
    }

    const KConversionRequest &request;
    QString strError;
    qint64 nWorkedMs = 0;
    bool bConverted = false;
    bool bDone = false;
};

KConverterService &KConverterService::instance()
{
    static KConverterService service;
    return service;
}

bool KConverterService::canKeepRunning(const QString &executable)
{
    // Without a process space of its own, an idle LibreOffice would outlive a host killed
    // outright; converted on its own, a deck's LibreOffice ends with its conversion.
    return !KConverterListener::bootstrapFile(executable).isEmpty() && KConverterProcess::canHaveProcessSpaceOfItsOwn();
}

KConverterService::KConverterService()
    : m_thread([this] { serve(); })
{
    // Static objects go after the application's own; LibreOffice must go before it.
    if (QCoreApplication::instance())
        qAddPostRoutine(stopAtApplicationEnd);
}

KConverterService::~KConverterService()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuitting = true;
        m_bStopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void KConverterService::startInBackground(const QString &executable, qint64 memoryLimitMb)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strStartProgram = executable;
        m_nStartMemoryMb = memoryLimitMb;
    }
    m_changed.notify_all();
}

bool KConverterService::convert(const KConversionRequest &request, qint64 *workedMs, QString *error)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // One deck at a time; one that waits can still be cancelled.
    while (m_pJob) {
        if (request.pCancelled && request.pCancelled->load()) {
            *error = QStringLiteral("cancelled");
            return false;
        }
        m_changed.wait_for(lock, PollInterval);
    }
    KJob job(request);
    m_pJob = &job;
    m_changed.notify_all();
    m_changed.wait(lock, [&job] { return job.bDone; });
    *workedMs = job.nWorkedMs;
    *error = job.strError;
    return job.bConverted;
}

void KConverterService::stop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bStopAsked = true;
    m_bStopping = true;
    m_strStartProgram.clear();
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_bStopAsked; });
}

void KConverterService::serve()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] {
            return m_bQuitting || m_bStopAsked || (m_pJob && !m_pJob->bDone) || !m_strStartProgram.isEmpty();
        });
        if (m_bQuitting || m_bStopAsked) {
            lock.unlock();
            m_pListener.reset();
            lock.lock();
            m_bStopAsked = false;
            m_bStopping = false;
            m_changed.notify_all();
            if (m_bQuitting)
                return;
            continue;
        }
        KJob *job = m_pJob && !m_pJob->bDone ? m_pJob : nullptr;
        const QString program = job ? job->request.strExecutable : m_strStartProgram;
        const qint64 memoryLimitMb = job ? job->request.nMemoryLimitMb : m_nStartMemoryMb;
        m_strStartProgram.clear();
        lock.unlock();
        // Asked here rather than by the caller: finding out may start programs, and a host
        // asks for the start on its GUI thread.
        if (!job && !canKeepRunning(program)) {
            lock.lock();
            continue;
        }

        QElapsedTimer clock;
        clock.start();
        QString error;
        bool running = m_pListener && m_pListener->serves(program, memoryLimitMb);
        if (!running) {
            m_pListener = std::make_unique<KConverterListener>(program, memoryLimitMb);
            running = m_pListener->start(&error);
        }
        bool converted = false;
        if (job && running)
            converted = m_pListener->convert(job->request, m_bStopping, &error);
        // A LibreOffice that crashed, hung or was cancelled is not handed the next deck.
        if (m_pListener && !m_pListener->isUsable())
            m_pListener.reset();

        lock.lock();
        if (job) {
            job->strError = error;
            job->nWorkedMs = clock.elapsed();
            job->bConverted = converted;
            job->bDone = true;
            m_pJob = nullptr;
            m_changed.notify_all();
        }
    }
}
