// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// The end event of an export whose file is backed up, posted once the cloud service has
// answered for the file so that it says whether the copy was made. It waits beside the
// cloud helper, so that a dialog closed meanwhile does not lose it.
class KBackupEndEvent : public QObject
{
    Q_OBJECT
public:
    // An empty `requestId` means nothing was sent, and the event goes at once.
    static void postWhenAnswered(const QString &filePath, const QString &requestId,
                                 const QHash<QString, QString> &params);

private:
    KBackupEndEvent(const QString &filePath, const QHash<QString, QString> &params, QObject *parent);

    void post(bool backedUp);

    QString m_strFilePath;
    QHash<QString, QString> m_params;
};
