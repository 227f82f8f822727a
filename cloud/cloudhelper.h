// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <avelservice_types.h>

#include <QHash>
#include <QObject>
#include <QString>

class KAccount;
class KApplicationFacade;

// The one object through which the plug-in reaches the suite's account and cloud service.
// The cloud IPC library answers by calling the private slots by name, so their
// parameter types are spelled out in full for it to match.
class CloudHelper : public QObject
{
    Q_OBJECT
public:
    // Created on the first call, as a child of the application object.
    static CloudHelper *instance();

    bool isLogin() const;
    void login();

    // Both send a request only when a user is signed in, and return its id (empty when
    // nothing was sent); the answer comes later.
    QString uploadFilesToCloud(const QString &filePath, const QString &cloudDir);
    QString openVirtualCloudDisk(const QString &cloudDir);

signals:
    // The sign-in that login() asked the host for ended, with a user signed in or not.
    void loginFinished(bool signedIn);
    void uploadFileFinished(const QString &filePath, bool success);
    // After uploadFileFinished for a failed upload: why, in the cloud service's words
    // (such as "no space left on device"); empty when the service gave none.
    void uploadFileFailed(const QString &filePath, const QString &reason);
    // After uploadFileFinished for an upload that succeeded: where the copy lies, as the
    // cloud service says (empty when it does not tell).
    void uploadFileStored(const QString &filePath, const QString &location);
    // The cloud service answered the request `requestId` of openVirtualCloudDisk.
    void cloudDiskOpened(const QString &requestId, bool opened);
    void openCachedFile(const QString &filePath);

private slots:
    void onOpenDirFinished(bool bOk, const QString &requestId, const orra::avel::OpenVirtualCloudDiskResult &result);
    void onUploadFileFinished(bool bOk, const QString &requestId, const orra::avel::UploadFilesToCloudResult &result);
    void onGetCachePathFinished(bool bOk, const QString &requestId,
                                const orra::avel::GetCloudFileCachePathResult &result);

private:
    explicit CloudHelper(QObject *parent);

    static KAccount *account();
    static std::string userId();

    // The file of each upload sent and not answered yet: an answer that fails on the IPC
    // itself carries no file, and must still end that file's wait.
    QHash<QString, QString> m_uploadsPending;
    QString m_strCacheFileId;
    QString m_strCacheDir;
    QString m_strCacheFileName;
    bool m_bOpenCachedFile = false;
    // The host facade told to report the end of sign-ins to this helper.
    KApplicationFacade *m_pWatchedFacade = nullptr;
};
