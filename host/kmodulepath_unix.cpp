// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kmodulepath_p.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>

#include <dlfcn.h>

bool readModuleFileName(char16_t *buffer, int capacity)
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&readModuleFileName), &info) || !info.dli_fname || !*info.dli_fname)
        return false;
    // A library opened by a relative name reports that name.
    const QString path = QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
    if (path.size() >= capacity)
        return false;
    const char16_t *units = reinterpret_cast<const char16_t *>(path.utf16());
    std::copy(units, units + path.size() + 1, buffer);
    return true;
}
