// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpluginname.h"

const QString &pluginName()
{
    static const QString name = QStringLiteral("vantile");
    return name;
}
