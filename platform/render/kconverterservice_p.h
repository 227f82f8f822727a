// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class KConverterListener;

// One deck to turn into PDF.
struct KConversionRequest
{
    QString strExecutable; // the converter program, as found on the search path
    QString strDeckCopy;   // the copy LibreOffice may see
    QString strPdfPath;    // where its PDF goes
    QString strDeckName;   // the deck as the user knows it, for messages
    qint64 nTimeoutSeconds = 0;
    qint64 nRemainingMs = 0; // of the deck's time, when earlier parts took some
    qint64 nMemoryLimitMb = 0;
    const std::atomic<bool> *pCancelled = nullptr;
};

// The one LibreOffice of the process, kept running for every deck: starting it costs
// more than converting a small deck. Decks are converted one at a time, on a thread of the
// service's own, which starts LibreOffice and its driver: a child is sent its death signal
// when the thread that started it ends, so a pool thread that retires would take
// LibreOffice with it. The time a deck waits for another one does not count against its
// limit; starting LibreOffice does, as it does for a deck converted on its own. A deck
// that crashes LibreOffice, hangs it or is cancelled ends it, and the next deck gets a
// fresh one. Everything ends, and the private folder goes, when the application object
// is destroyed (or at exit, without one).
class KConverterService
{
public:
    static KConverterService &instance();
    // Whether the program is a LibreOffice installation that can be kept running, on a system
    // that gives it a process space of its own; otherwise each deck gets a process of its own.
    static bool canKeepRunning(const QString &executable);

    // Starts LibreOffice unless it runs, without waiting for it to be ready; nothing where it
    // cannot be kept running.
    void startInBackground(const QString &executable, qint64 memoryLimitMb);
    // Writes the deck's PDF; false, with the reason (the same as for a deck converted on
    // its own), when it cannot. Either way, workedMs is what it took once its turn came.
    bool convert(const KConversionRequest &request, qint64 *workedMs, QString *error);
    // Ends LibreOffice and its driver and removes the private folder; the next conversion
    // starts them again.
    void stop();

private:
    KConverterService();
    ~KConverterService();
    Q_DISABLE_COPY(KConverterService) // owns a thread and the processes it started
    struct KJob;
    void serve();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    KJob *m_pJob = nullptr;      // the deck being converted or about to be
    QString m_strStartProgram;   // a start asked for in the background
    qint64 m_nStartMemoryMb = 0;
    bool m_bStopAsked = false;
    bool m_bQuitting = false;
    // Read by the service's thread while it converts, so that stopping does not wait for a deck.
    std::atomic<bool> m_bStopping{false};
    std::unique_ptr<KConverterListener> m_pListener; // touched on the service's thread only
    std::thread m_thread;
};
