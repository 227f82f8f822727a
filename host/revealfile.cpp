// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "revealfile.h"

KExplorerCommand explorerSelectCommand(const QString &filePath)
{
    return {QStringLiteral("explorer"), QStringLiteral("/select,\"%1\"").arg(filePath)};
}
