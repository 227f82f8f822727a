// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keventwait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

// Checks the condition before starting any timer, then from a timer inside a nested event loop,
// and once more after the loop, so a condition met right at the deadline still counts.
bool processUntil(const std::function<bool()> &condition, int timeoutMs)
{
    if (condition())
        return true;
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || timer.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    return condition();
}
