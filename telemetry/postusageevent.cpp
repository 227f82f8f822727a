// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "postusageevent.h"

#include "usageevents.h"

#include <kaccount.h>
#include <kapplicationfacade.h>
#include <kdcinfoc.h>
#include <kpluginname.h>
#include <kpluginmanager.h>

#include <QCoreApplication>

namespace {

QString pluginVersion()
{
    // An unregistered plug-in or a missing property gives an empty string, so the event still goes
    // out.
    KPluginManager *registry = KPluginManager::getInstance();
    KPlugin *plugin = registry ? registry->getPlugin(pluginName()) : nullptr;
    return plugin ? plugin->getProp(QStringLiteral("version")).toString() : QString();
}

} // namespace

void postUsageEvent(const QString &eventName, QHash<QString, QString> &params, bool withRole)
{
    if (!QCoreApplication::instance())
        return;
    KApplicationFacade *host = KApplicationFacade::instance();
    // Tested before params is touched, so a dropped event leaves the caller's hash as it was.
    KDcInfoC *collector = host->eventCollector();
    if (!collector)
        return;
    if (withRole) {
        // A host without an account object counts as not logged in.
        const KAccount *account = host->account();
        params.insert(UsageKey::Role, account && account->isLogin() ? UsageValue::RoleLogin : UsageValue::RoleNoLogin);
    }
    // Inserting replaces a value the caller set under this key, and the change stays in the
    // caller's hash.
    params.insert(UsageKey::PluginVersion, pluginVersion());
    collector->postGeneralEvent(eventName, params, 0, 0, KDcProbabilityAll, true);
}
