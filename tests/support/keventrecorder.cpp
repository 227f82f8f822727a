// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keventrecorder.h"

#include <kdcinfoc.h>

// Remembers how many events the collector already held. The count reads m_pCollector, which works
// because that member is declared, and so initialised, first.
KEventRecorder::KEventRecorder()
    : m_pCollector(KDcInfoC::instance())
    , m_nFirst(m_pCollector ? m_pCollector->events().size() : 0)
{
}

QVector<KDcEvent> KEventRecorder::events() const
{
    // With 5 events at the start and 7 now, mid(5) yields the last two.
    return m_pCollector ? m_pCollector->events().mid(m_nFirst) : QVector<KDcEvent>();
}

QStringList KEventRecorder::names() const
{
    QStringList names;
    for (const KDcEvent &event : events())
        names.append(event.name);
    return names;
}
