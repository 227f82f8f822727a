// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kconverterprocess_p.h"

#include <csignal>
#include <unistd.h>

void KConverterProcess::killAll()
{
    const qint64 id = processId();
    // The child leads its own process group (setupChildProcess), so this reaches its descendants.
    if (id > 0)
        ::kill(-pid_t(id), SIGKILL);
    kill();
    waitForFinished(5000);
}

void KConverterProcess::setupChildProcess()
{
    ::setsid();
}
