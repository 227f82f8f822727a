// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "revealfile.h"

#include <QProcess>

void revealFile(const QString &filePath, const std::function<void(bool shown)> &shown)
{
    const KExplorerCommand command = explorerSelectCommand(filePath);
    QProcess explorer;
    explorer.setProgram(command.strProgram);
    // Quoting the switch as one argument would hide it from Explorer, which reads the
    // raw command line.
    explorer.setNativeArguments(command.strArguments);
    shown(explorer.startDetached());
}
