// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kplugin.h"

#include <map>

// The host's registry of installed plug-ins.
class KPluginManager
{
public:
    static KPluginManager *getInstance();

    // The record of the named plug-in, or null when no such plug-in is installed.
    KPlugin *getPlugin(const QString &strName);

private:
    KPluginManager();

    std::map<QString, KPlugin> m_mapPlugins;
};
