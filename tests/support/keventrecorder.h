// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kdcevent.h>

#include <QPointer>
#include <QStringList>
#include <QVector>

class KDcInfoC;

// The usage events the host's collector takes over while the recorder lives, so that a
// test compares what one action posted rather than everything since start-up.
class KEventRecorder
{
public:
    KEventRecorder();

    // Empty when there was no collector or it is gone.
    QVector<KDcEvent> events() const;
    QStringList names() const;

private:
    QPointer<KDcInfoC> m_pCollector;
    int m_nFirst = 0;
};
