// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kmodulepath_p.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

QString readModuleFileName()
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&readModuleFileName), &info) || !info.dli_fname || !*info.dli_fname)
        return QString();
    // A library opened by a relative name reports that name.
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}
