// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kconverterprofile_p.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

class KConverterProcess;
class KPrivateFolder;
struct KConversionRequest;

// A LibreOffice that listens on a pipe of a random name, with its driver, in a private
// folder of their own that holds its fresh profile, its temporary files and the pipe. Both
// processes have the converter's limits: its memory limit, no network, ended with their
// whole trees and with the host. Once a conversion has failed other than by LibreOffice's
// own answer, it is ended and is not used again.
class KConverterListener
{
public:
    KConverterListener(const QString &executable, qint64 memoryLimitMb);
    ~KConverterListener();

    // The bootstrap file of `executable`'s installation, for the driver; empty when the
    // program is no installation of LibreOffice or the driver was not built.
    static QString bootstrapFile(const QString &executable);
    // Removes what a LibreOffice kept running by a run killed outright left: its private
    // folder, and its pipe, which LibreOffice always makes in /tmp (or /var/tmp).
    static void removeOrphans();
    // Starts both processes without waiting for LibreOffice to be ready; false, with why,
    // when either cannot start.
    bool start(QString *error);
    // Whether it can take a deck for this program and memory limit.
    bool serves(const QString &executable, qint64 memoryLimitMb) const;
    bool isUsable() const { return m_bUsable; }
    // Writes the request's PDF, waiting for LibreOffice to be ready first; `stopping`
    // ends it as a cancel of the request does.
    bool convert(const KConversionRequest &request, const std::atomic<bool> &stopping, QString *error);

private:
    Q_DISABLE_COPY(KConverterListener) // owns two process trees and their folder
    enum class KWait { Answered, Ended, Cancelled, TimedOut };
    // Waits for the driver's next line until LibreOffice or the driver ends, the request is
    // cancelled or its time is up.
    KWait waitForLine(const KConversionRequest &request, const std::atomic<bool> &stopping, qint64 deadlineMs,
                      QByteArray *line);
    void end();
    // LibreOffice's largest peak of address space so far.
    qint64 peakMemory() const;

    const QString m_strExecutable;
    const qint64 m_nMemoryLimitMb;
    KConverterProfile m_profile;
    std::unique_ptr<KPrivateFolder> m_pFolder;
    std::unique_ptr<KConverterProcess> m_pOffice;
    std::unique_ptr<KConverterProcess> m_pDriver;
    QString m_strPipeName;
    QByteArray m_driverOutput;
    QByteArray m_officeOutput; // its last lines, for what it says when it ends
    bool m_bReady = false;
    bool m_bUsable = false;
};
