// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdcevent.h"

#include <QObject>
#include <QVector>

#include <memory>

class KEventsFileWriter;

// Share of the users whose events are kept.
enum KDcProbability {
    KDcProbabilityNone = 0,
    KDcProbabilityAll = 1,
};

// The host's usage-event collector. The collector created last is the instance until it
// is destroyed; the first call of instance() under an application object that has none
// creates one as the application's child. Every event is kept in memory and,
// when the host setting "events_file" names a file, appended to it as one JSON line,
// off the caller's thread; what is still waiting is written when the collector goes.
class KDcInfoC : public QObject
{
    Q_OBJECT
public:
    explicit KDcInfoC(QObject *parent = nullptr);
    ~KDcInfoC() override;

    // The collector, or null without an application object or after the application's
    // collector was destroyed.
    static KDcInfoC *instance();

    void postGeneralEvent(const QString &name, const QHash<QString, QString> &params, unsigned nAppId,
                          unsigned nEventType, KDcProbability probability, bool bRealTime);

    // Every event taken over since this collector was created, oldest first.
    QVector<KDcEvent> events() const { return m_events; }
    // Waits until every event posted so far has reached the events file or failed to;
    // false when that takes longer than timeoutMs.
    bool waitForEventsFile(int timeoutMs = 30000);

private:
    void appendToEventsFile(const KDcEvent &event);

    QVector<KDcEvent> m_events;
    std::unique_ptr<KEventsFileWriter> m_pEventsFile;
};
