// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

// One usage event as the collector took it over.
struct KDcEvent
{
    QString name;
    QHash<QString, QString> params;
    unsigned nAppId = 0;
    unsigned nEventType = 0;
    int nProbability = 0;
    bool bRealTime = false;
    QDateTime time;
};
