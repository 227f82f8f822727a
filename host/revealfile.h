// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// How Explorer is asked to show a file selected: the program and its command line
// after it, which Explorer parses itself.
struct KExplorerCommand
{
    QString strProgram;
    QString strArguments;

    QString commandLine() const { return strProgram + QLatin1Char(' ') + strArguments; }
};

// explorer /select,"path": nothing between the comma and the quotation mark, so a path
// with spaces reaches Explorer whole.
KExplorerCommand explorerSelectCommand(const QString &filePath);

// Shows the file selected in the system's file manager and returns at once; `shown` is
// called once, at once or from the event loop, with whether a file manager took it.
void revealFile(const QString &filePath, const std::function<void(bool shown)> &shown);
