// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinterruptwatcher.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int WatchedSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr char Interrupted = 'i';
constexpr char Stop = 's';

// Set in the handler, read by the export's threads: it must be lock-free to be safe in both.
std::atomic<bool> g_interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the interrupt flag is set inside a signal handler");
// A signal handler gets no object, so the pipe's write end is global; -1 means there is no pipe to
// write to.
int g_writeEnd = -1;
struct sigaction g_previous[sizeof WatchedSignals / sizeof WatchedSignals[0]];

extern "C" void onSignal(int)
{
    // The write may change errno under the code the signal interrupted, which could be about to
    // read it.
    const int savedErrno = errno;
    g_interrupted.store(true);
    if (g_writeEnd >= 0)
        (void)!::write(g_writeEnd, &Interrupted, 1);
    errno = savedErrno;
}

} // namespace

KInterruptWatcher::KInterruptWatcher(std::function<void()> onInterrupt)
    : m_onInterrupt(std::move(onInterrupt))
{
    int ends[2];
    // Without a pipe no handler is installed, and m_nReadEnd at -1 tells the destructor that there
    // is nothing to undo.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    m_nReadEnd = ends[0];
    g_writeEnd = ends[1];
    g_interrupted.store(false);
    // The reader starts before the handlers are installed, with the flag already cleared, so an
    // early signal is neither erased nor left unread.
    m_thread = std::thread([this] { watch(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < sizeof WatchedSignals / sizeof WatchedSignals[0]; ++i)
        ::sigaction(WatchedSignals[i], &action, &g_previous[i]);
}

KInterruptWatcher::~KInterruptWatcher()
{
    if (m_nReadEnd < 0)
        return;
    // The handlers go first, then Stop ends the thread, and only after the join are the
    // descriptors closed that it and the handler used.
    for (size_t i = 0; i < sizeof WatchedSignals / sizeof WatchedSignals[0]; ++i)
        ::sigaction(WatchedSignals[i], &g_previous[i], nullptr);
    (void)!::write(g_writeEnd, &Stop, 1);
    m_thread.join();
    ::close(g_writeEnd);
    g_writeEnd = -1;
    ::close(m_nReadEnd);
}

bool KInterruptWatcher::isInterrupted() const
{
    return g_interrupted.load();
}

void KInterruptWatcher::watch()
{
    for (;;) {
        char byte = 0;
        const ssize_t got = ::read(m_nReadEnd, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || byte == Stop)
            return;
        // Runs on the watcher's thread once for each byte read, so repeated signals can call it
        // again.
        m_onInterrupt();
    }
}
