// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kmodulepath.h"

#include "kmodulepath_p.h"

namespace {

QString s_modulePath;

} // namespace

QString getModuleFilePath()
{
    if (s_modulePath.isEmpty())
        s_modulePath = readModuleFileName().replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s_modulePath;
}
