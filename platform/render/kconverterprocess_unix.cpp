// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kconverterprocess_p.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct KProcessEntry
{
    qint64 nParent = 0;
    qint64 nGroup = 0;
    qint64 nSession = 0;
};

// Parent, process group and session of every process, from /proc/PID/stat.
QHash<qint64, KProcessEntry> processTable()
{
    QHash<qint64, KProcessEntry> table;
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : ids) {
        bool isNumber = false;
        const qint64 id = name.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The command name may hold spaces and parentheses; the fields follow the last ')'.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 3)
            table.insert(id, {fields[1].toLongLong(), fields[2].toLongLong(), fields[3].toLongLong()});
    }
    return table;
}

// The first "unshare" that can give a child its own network namespace here: plainly as
// root, or in a user namespace of its own otherwise. Empty when neither is allowed.
// `namespaces` asks for more of them besides.
QStringList isolation(const QStringList &namespaces)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        return QStringList();
    for (const QStringList &candidate : {QStringList{unshare, QStringLiteral("--net")} + namespaces,
                                         QStringList{unshare, QStringLiteral("--net"), QStringLiteral("--map-root-user")} + namespaces}) {
        QProcess probe;
        probe.start(candidate.first(), candidate.mid(1) + QStringList{QStringLiteral("true")});
        if (probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return candidate;
        probe.kill();
        probe.waitForFinished(1000);
    }
    return QStringList();
}

QStringList networkIsolation()
{
    static const QStringList prefix = isolation(QStringList());
    return prefix;
}

// The same, with a process namespace of its own in which the program runs as the first
// process: when that ends, the system ends every process in the namespace, and the program
// gets its death signal from "unshare", which gets its own from the host. Empty when the
// system gives none.
QStringList processSpaceIsolation()
{
    static const QStringList prefix =
        isolation({QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--kill-child")});
    return prefix;
}

qint64 peakOf(qint64 id)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(id));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

} // namespace

KConverterProcess::~KConverterProcess()
{
    killAll();
}

bool KConverterProcess::canHaveProcessSpaceOfItsOwn()
{
    return !processSpaceIsolation().isEmpty();
}

void KConverterProcess::startWithoutNetwork(const QString &program, const QStringList &arguments)
{
    m_nParentId = ::getpid();
    const QStringList own = m_bProcessSpaceOfItsOwn ? processSpaceIsolation() : QStringList();
    const QStringList prefix = own.isEmpty() ? networkIsolation() : own;
    if (prefix.isEmpty())
        start(program, arguments);
    else
        start(prefix.first(), prefix.mid(1) + QStringList{QStringLiteral("--"), program} + arguments);
    m_nRootId = processId();
}

QList<qint64> KConverterProcess::treeProcesses() const
{
    QList<qint64> tree;
    if (m_nRootId <= 0)
        return tree;
    const QHash<qint64, KProcessEntry> table = processTable();
    // The converter leads its own session and group (setupChildProcess); what it starts
    // stays in them unless it leaves, and then it is still a descendant.
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.key() == m_nRootId || it->nSession == m_nRootId || it->nGroup == m_nRootId)
            tree.append(it.key());
    }
    for (int i = 0; i < tree.size(); ++i) {
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            if (it->nParent == tree[i] && !tree.contains(it.key()))
                tree.append(it.key());
        }
    }
    return tree;
}

void KConverterProcess::sampleMemory()
{
    for (qint64 id : treeProcesses())
        m_nPeakMemory = qMax(m_nPeakMemory, peakOf(id));
}

void KConverterProcess::killAll()
{
    // Twice: a process that was forking during the first pass leaves a child to the second.
    for (int pass = 0; pass < 2; ++pass) {
        for (qint64 id : treeProcesses()) {
            if (id != ::getpid())
                ::kill(pid_t(id), SIGKILL);
        }
    }
    if (state() != QProcess::NotRunning) {
        kill();
        waitForFinished(5000);
    }
}

void KConverterProcess::setupChildProcess()
{
    ::setsid();
    // Killed outright (SIGKILL, out of memory), the host cannot end the converter itself.
    // The death signal only comes for a parent that dies from now on, so one that died
    // before it was asked for means exiting at once.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != pid_t(m_nParentId))
        ::_exit(127);
    if (m_nMemoryLimit > 0) {
        const rlimit limit{rlim_t(m_nMemoryLimit), rlim_t(m_nMemoryLimit)};
        ::setrlimit(RLIMIT_AS, &limit);
    }
}
