// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

// How a conversion that gave no PDF ended, whether LibreOffice ran for that deck alone or
// for every deck of the run: the same end reads the same to the user either way.
struct KConverterEnd
{
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int nExitCode = 0;
    // LibreOffice's own explanation, such as "Error: source file could not be loaded".
    QString strSaid;
    // The largest peak of address space any of its processes took.
    qint64 nPeakMemory = 0;
};

// LibreOffice's explanation in its output: the first line that starts with "Error".
QString converterMessage(const QByteArray &output);
// " (the temporary folder /tmp is full)" when `folder`'s file system is: what the
// converter wrote there may then be cut short, whatever it says.
QString fullFolderNote(const QString &folder);
// Why a conversion that ran gave no PDF: how the converter ended, what it said, and how
// near it came to its memory limit. `folder` is the conversion's own.
QString conversionFailure(const KConverterEnd &end, qint64 memoryLimitMb, const QString &deck, const QString &folder);
