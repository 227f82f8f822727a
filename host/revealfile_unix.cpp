// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "revealfile.h"

#include <filemanager.h>

void revealFile(const QString &filePath, const std::function<void(bool shown)> &shown)
{
    showFileInFileManager(filePath, shown);
}
