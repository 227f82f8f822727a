// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpluginmanager.h"

// Holds the plug-in registry, built on the first getInstance() call with one entry, "vantile", and
// its version. getPlugin() returns a pointer the manager keeps owning, or null for an unknown
// name.
KPluginManager::KPluginManager()
{
    const QString vantile = QStringLiteral("vantile");
    m_mapPlugins.emplace(vantile,
                         KPlugin(vantile, {{QStringLiteral("version"), QStringLiteral(VEXLITE_PLUGIN_VERSION)}}));
}

KPluginManager *KPluginManager::getInstance()
{
    static KPluginManager manager;
    return &manager;
}

KPlugin *KPluginManager::getPlugin(const QString &strName)
{
    const auto found = m_mapPlugins.find(strName);
    return found == m_mapPlugins.end() ? nullptr : &found->second;
}
