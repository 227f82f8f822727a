// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kprocesscost.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

// Starts programs with posix_spawnp, looks at them about every five milliseconds until they have
// ended, and reads their memory peaks from /proc in between. The single-run measureOnce does this
// work; measure and measureMedian repeat it and choose among the results. A figure of -1 stands
// for one that could not be had.
extern char **environ;

namespace {

// A line with 204800 kB gives 200. A process that has ended but is not yet reaped has no VmHWM
// line and gives -1, which qMax in measureOnce passes over in favour of earlier samples.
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

void collectDescendants(pid_t process, QVector<pid_t> *descendants)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(process);
    // The kernel lists children under the thread that started them, so the threads are read one by
    // one.
    for (const QString &thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks + QLatin1Char('/') + thread + QStringLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().split(' ')) {
            if (child.trimmed().isEmpty())
                continue;
            descendants->append(pid_t(child.trimmed().toInt()));
            // The id is passed by value, so appending deeper in the recursion may reallocate the
            // vector.
            collectDescendants(descendants->last(), descendants);
        }
    }
}

// The command must begin with a program name, which is looked up in PATH. Gives -1 when the
// program cannot be started.
pid_t spawn(const QStringList &command, const posix_spawn_file_actions_t *actions)
{
    std::vector<QByteArray> storage;
    for (const QString &part : command)
        storage.push_back(part.toLocal8Bit());
    // These pointers lead into storage, which has to stay alive and unchanged until the spawn
    // returns.
    std::vector<char *> arguments;
    for (QByteArray &part : storage)
        arguments.push_back(part.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    return posix_spawnp(&child, arguments[0], actions, nullptr, arguments.data(), environ) == 0 ? child : -1;
}

// An even count takes the upper middle value: 1, 2, 3, 4 gives 3.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

} // namespace

KProcessCost measureOnce(const QVector<QStringList> &commands)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    QVector<pid_t> running;
    bool succeeded = true;
    for (const QStringList &command : commands) {
        const pid_t child = spawn(command, &actions);
        // A failed start does not stop the others from being started, and those that run are still
        // waited for below.
        succeeded = succeeded && child > 0;
        if (child > 0)
            running.append(child);
    }
    posix_spawn_file_actions_destroy(&actions);
    double peak = -1, descendantPeak = -1;
    while (!running.isEmpty()) {
        // Going backwards lets removeAt shift only entries already visited.
        for (int i = running.size() - 1; i >= 0; --i) {
            int status = 0;
            // Zero means still running. A program that ends before its first look is never
            // sampled, and its peak stays -1.
            if (waitpid(running[i], &status, WNOHANG) == 0) {
                peak = qMax(peak, peakResidentMiB(running[i]));
                QVector<pid_t> descendants;
                collectDescendants(running[i], &descendants);
                for (pid_t descendant : descendants)
                    descendantPeak = qMax(descendantPeak, peakResidentMiB(descendant));
                continue;
            }
            succeeded = succeeded && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            running.removeAt(i);
        }
        usleep(5000);
    }
    KProcessCost cost;
    if (succeeded)
        cost = {timer.elapsed() / 1000.0, peak, descendantPeak};
    return cost;
}

KProcessCost measureOnce(const QStringList &command)
{
    return measureOnce(QVector<QStringList>{command});
}

KProcessCost measure(const QStringList &command)
{
    const KProcessCost first = measureOnce(command);
    const KProcessCost second = measureOnce(command);
    return first.dSeconds >= 0 && first.dSeconds < second.dSeconds ? first : second;
}

KProcessCost measureMedian(const QVector<QStringList> &commands, int runs)
{
    QVector<double> seconds, peaks, descendants;
    for (int run = 0; run < runs; ++run) {
        const KProcessCost cost = measureOnce(commands);
        if (cost.dSeconds < 0)
            return KProcessCost();
        seconds.append(cost.dSeconds);
        peaks.append(cost.dPeakMiB);
        descendants.append(cost.dDescendantMiB);
    }
    // Each median is taken by itself, so the three figures may come from different runs.
    return {median(seconds), median(peaks), median(descendants)};
}

int allowedCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Falls back to one core when the mask cannot be read.
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? qMax(1, CPU_COUNT(&allowed)) : 1;
}
