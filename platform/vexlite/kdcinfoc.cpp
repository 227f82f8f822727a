// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdcinfoc.h"

#include "keventsfilewriter.h"

#include <khostsettings.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

KDcInfoC *s_pInstance = nullptr;
// The application object the last collector was made for: a host that deletes its
// collector stops the collection for the rest of that application's life.
QPointer<QCoreApplication> s_pCollectingApplication;

QJsonObject toJson(const KDcEvent &event)
{
    QJsonObject params;
    for (auto it = event.params.cbegin(); it != event.params.cend(); ++it)
        params.insert(it.key(), it.value());
    return {
        {QStringLiteral("name"), event.name},
        {QStringLiteral("params"), params},
        {QStringLiteral("appId"), qint64(event.nAppId)},
        {QStringLiteral("eventType"), qint64(event.nEventType)},
        {QStringLiteral("probability"), event.nProbability},
        {QStringLiteral("realTime"), event.bRealTime},
        {QStringLiteral("time"), event.time.toString(Qt::ISODateWithMs)},
    };
}

} // namespace

KDcInfoC::KDcInfoC(QObject *parent)
    : QObject(parent)
    , m_pEventsFile(std::make_unique<KEventsFileWriter>())
{
    s_pInstance = this;
    s_pCollectingApplication = QCoreApplication::instance();
}

// The writer, destroyed after this, writes what is still waiting.
KDcInfoC::~KDcInfoC()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

KDcInfoC *KDcInfoC::instance()
{
    // Any application object gets its collector on first use, so a host needs no set-up
    // of its own to have the plug-in's events collected.
    QCoreApplication *application = QCoreApplication::instance();
    if (!s_pInstance && application && s_pCollectingApplication != application)
        new KDcInfoC(application);
    return s_pInstance;
}

void KDcInfoC::postGeneralEvent(const QString &name, const QHash<QString, QString> &params, unsigned nAppId,
                                unsigned nEventType, KDcProbability probability, bool bRealTime)
{
    KDcEvent event;
    event.name = name;
    event.params = params;
    event.nAppId = nAppId;
    event.nEventType = nEventType;
    event.nProbability = probability;
    event.bRealTime = bRealTime;
    event.time = QDateTime::currentDateTimeUtc();
    m_events.append(event);
    appendToEventsFile(event);
}

void KDcInfoC::appendToEventsFile(const KDcEvent &event)
{
    const QString path = KHostSettings::value(KHostSettings::EventsFile).toString();
    if (path.isEmpty())
        return;
    m_pEventsFile->append(path, QJsonDocument(toJson(event)).toJson(QJsonDocument::Compact) + '\n');
}

bool KDcInfoC::waitForEventsFile(int timeoutMs)
{
    return m_pEventsFile->flush(timeoutMs);
}
