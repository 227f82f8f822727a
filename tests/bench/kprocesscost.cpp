// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kprocesscost.h"

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

namespace {

double peakResidentMiB(pid_t process)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

KProcessCost measureOnce(const QStringList &command)
{
    std::vector<QByteArray> storage;
    for (const QString &part : command)
        storage.push_back(part.toLocal8Bit());
    std::vector<char *> arguments;
    for (QByteArray &part : storage)
        arguments.push_back(part.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    KProcessCost cost;
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0) {
        int status = 0;
        double peak = -1;
        while (waitpid(child, &status, WNOHANG) == 0) {
            peak = qMax(peak, peakResidentMiB(child));
            usleep(5000);
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            cost.dSeconds = timer.elapsed() / 1000.0;
            cost.dPeakMiB = peak;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return cost;
}

KProcessCost measure(const QStringList &command)
{
    const KProcessCost first = measureOnce(command);
    const KProcessCost second = measureOnce(command);
    return first.dSeconds >= 0 && first.dSeconds < second.dSeconds ? first : second;
}

