// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// Completes params with "plugin_version" and, when withRole is set, "role", and hands the
// event to the host's collector. Without an application object or a collector the event
// is dropped. The names, keys and values of every event are in usageevents.h.
void postUsageEvent(const QString &eventName, QHash<QString, QString> &params, bool withRole);
