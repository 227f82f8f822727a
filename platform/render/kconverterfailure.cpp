// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kconverterfailure_p.h"

#include <khostsettings.h>

#include <QDir>
#include <QStorageInfo>

#include <csignal>
#include <cstring>

namespace {

// What the launcher exits with when it cannot start the office process.
constexpr int ExecFailedStatus = 127;
// LibreOffice starts within 300 MB of address space, not within 150 MB; a launcher that
// fails to start below this is taken to lack memory.
constexpr qint64 TooLittleToStartMb = 256;
// Below this a temporary folder counts as full.
constexpr qint64 FullFolderBytes = 16 * 1024 * 1024;

// "exit status 134 (signal 6, Aborted)": the launcher passes on a signal that ended the
// office process as 128 plus its number.
QString describeExitCode(int code)
{
    if (code > 128 && code < 128 + NSIG)
        return QStringLiteral("exit status %1 (signal %2, %3)").arg(code).arg(code - 128)
            .arg(QString::fromLocal8Bit(strsignal(code - 128)));
    return QStringLiteral("exit status %1").arg(code);
}

} // namespace

QString converterMessage(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("Error"))
            return QString::fromLocal8Bit(line.trimmed());
    }
    return QString();
}

QString fullFolderNote(const QString &folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid() || storage.bytesAvailable() >= FullFolderBytes)
        return QString();
    return QStringLiteral(" (the temporary folder %1 is full)").arg(QDir::toNativeSeparators(QDir::tempPath()));
}

QString conversionFailure(const KConverterEnd &end, qint64 memoryLimitMb, const QString &deck, const QString &folder)
{
    const QString said = end.strSaid.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(end.strSaid);
    const bool crashed = end.exitStatus == QProcess::CrashExit || end.nExitCode != 0;
    // Under the limit, LibreOffice may also give up without crashing: "source file could
    // not be loaded", exit status 0, after coming near the limit.
    const bool nearLimit = memoryLimitMb > 0 && end.nPeakMemory * 2 >= memoryLimitMb * 1024 * 1024;
    const QString limitOption = QLatin1String(KHostSettings::SofficeMemoryLimitMb);
    if (crashed && nearLimit) {
        return QStringLiteral("LibreOffice ran out of its memory limit of %1 MB converting %2")
            .arg(memoryLimitMb)
            .arg(deck);
    }
    if (end.exitStatus == QProcess::NormalExit && end.nExitCode == ExecFailedStatus && memoryLimitMb > 0
        && memoryLimitMb < TooLittleToStartMb) {
        // The launcher cannot even start the office process within so small a limit.
        return QStringLiteral("LibreOffice cannot start within its memory limit of %1 MB to convert %2 "
                              "(exit status %3); it needs more than that to start (host option %4)")
            .arg(memoryLimitMb).arg(deck).arg(ExecFailedStatus).arg(limitOption);
    }
    if (end.exitStatus == QProcess::CrashExit) {
        // After a crash, QProcess gives the signal as the exit code.
        return QStringLiteral("LibreOffice was ended by signal %1 (%2) converting %3%4")
            .arg(end.nExitCode)
            .arg(QString::fromLocal8Bit(strsignal(end.nExitCode)), deck, said);
    }
    if (end.nExitCode != 0) {
        return QStringLiteral("LibreOffice failed with %1 converting %2%3")
            .arg(describeExitCode(end.nExitCode), deck, said);
    }
    if (nearLimit) {
        return QStringLiteral("LibreOffice gave no PDF for %1%2, most likely for want of memory: it came "
                              "near its limit of %3 MB (host option %4)")
            .arg(deck, said).arg(memoryLimitMb).arg(limitOption);
    }
    return QStringLiteral("LibreOffice gave no PDF for %1%2%3").arg(deck, said, fullFolderNote(folder));
}
