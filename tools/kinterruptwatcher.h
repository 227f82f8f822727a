// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <thread>

// Turns Ctrl-C, SIGTERM and SIGHUP into a call of onInterrupt on a thread of its own,
// while the main thread may be waiting inside the host (a signal handler itself may do
// next to nothing). The signals' previous handling returns when this goes; only one
// watcher may exist at a time.
class KInterruptWatcher
{
public:
    explicit KInterruptWatcher(std::function<void()> onInterrupt);
    ~KInterruptWatcher();
    bool isInterrupted() const;

private:
    KInterruptWatcher(const KInterruptWatcher &) = delete; // owns the signal handlers
    KInterruptWatcher &operator=(const KInterruptWatcher &) = delete;
    void watch();

    std::function<void()> m_onInterrupt;
    int m_nReadEnd = -1;
    std::thread m_thread;
};
