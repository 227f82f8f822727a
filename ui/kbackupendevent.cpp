// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kbackupendevent.h"

#include <cloudhelper.h>
#include <postusageevent.h>
#include <usageevents.h>

// Holds an export's end event until CloudHelper reports on the file, then posts it and deletes
// itself. postWhenAnswered creates the object as a child of CloudHelper's instance, and the
// connection made here ignores answers for other paths.
KBackupEndEvent::KBackupEndEvent(const QString &filePath, const QHash<QString, QString> &params, QObject *parent)
    : QObject(parent)
    , m_strFilePath(filePath)
    , m_params(params)
{
    connect(CloudHelper::instance(), &CloudHelper::uploadFileFinished, this,
            [this](const QString &answeredPath, bool success) {
                if (answeredPath == m_strFilePath)
                    post(success);
            });
}

void KBackupEndEvent::postWhenAnswered(const QString &filePath, const QString &requestId,
                                       const QHash<QString, QString> &params)
{
    auto *event = new KBackupEndEvent(filePath, params, CloudHelper::instance());
    if (requestId.isEmpty())
        event->post(false);
}

void KBackupEndEvent::post(bool backedUp)
{
    m_params.insert(UsageKey::Backup, backedUp ? UsageValue::BackupDone : UsageValue::BackupFailed);
    postUsageEvent(UsageEvent::EndExport, m_params, false);
    // deleteLater() waits for the event loop, so another answer for the same path could still
    // arrive first; disconnecting keeps it from posting the event twice.
    disconnect(CloudHelper::instance(), nullptr, this, nullptr);
    deleteLater();
}
