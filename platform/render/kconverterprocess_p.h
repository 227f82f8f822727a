// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>

// A converter process that can be stopped together with everything it started: the
// soffice launcher runs the real office process as its child, which would outlive a
// kill of the launcher alone and keep working in a folder about to be removed. The
// converter gets an address-space limit, dies with the host and, where the system lets
// an unprivileged program do so, has no network.
class KConverterProcess : public QProcess
{
public:
    KConverterProcess() = default;
    ~KConverterProcess() override;

    // Bytes of address space each process of the converter may take; 0 for no limit.
    void setMemoryLimit(qint64 bytes) { m_nMemoryLimit = bytes; }
    // Also ends, where the system allows, every process the program leaves behind when it
    // ends itself: LibreOffice's launcher leaves an office process that is idle, as one
    // kept running between decks is, running when the launcher is killed. Not for a program
    // that must see its own signals: the first process of such a space ignores them.
    void setProcessSpaceOfItsOwn(bool own) { m_bProcessSpaceOfItsOwn = own; }
    // Whether the system gives a program such a space here.
    static bool canHaveProcessSpaceOfItsOwn();
    // Starts the program in a network namespace of its own when that can be had.
    void startWithoutNetwork(const QString &program, const QStringList &arguments);
    // Notes how much memory the converter's processes have taken so far; call it while
    // waiting. peakMemory() is the largest peak of any one of them.
    void sampleMemory();
    qint64 peakMemory() const { return m_nPeakMemory; }
    // Kills the process and its descendants, then reaps it. Also ends what the converter
    // left running after it exited.
    void killAll();

protected:
    void setupChildProcess() override;

private:
    Q_DISABLE_COPY(KConverterProcess) // owns a process tree
    QList<qint64> treeProcesses() const;

    qint64 m_nMemoryLimit = 0;
    bool m_bProcessSpaceOfItsOwn = false;
    qint64 m_nPeakMemory = 0;
    qint64 m_nRootId = 0;
    qint64 m_nParentId = 0;
};
