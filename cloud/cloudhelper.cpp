// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cloudhelper.h"

#include <avelipc.h>
#include <kaccount.h>
#include <kapplicationfacade.h>
#include <kuserinfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <string>
#include <vector>

namespace {

std::string toUtf8(const QString &text)
{
    // A null QString and an empty one both come out as an empty std::string, so the service cannot
    // tell them apart.
    return text.toUtf8().toStdString();
}

QString fromUtf8(const std::string &text)
{
    // The length is passed along, so the text is not cut at an embedded NUL as it would be with a
    // bare char pointer.
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

CloudHelper::CloudHelper(QObject *parent)
    : QObject(parent)
{
}

CloudHelper *CloudHelper::instance()
{
    // A QPointer, so that a new application object gets a new helper.
    static QPointer<CloudHelper> helper;
    if (!helper)
        helper = new CloudHelper(QCoreApplication::instance());
    return helper;
}

// Looked up afresh on each call rather than kept. The result can be null, and the callers here
// test for that before using it.
KAccount *CloudHelper::account()
{
    return KApplicationFacade::instance()->account();
}

std::string CloudHelper::userId()
{
    KUserInfo info;
    if (KAccount *hostAccount = account())
        hostAccount->getUserInfo(info);
    return toUtf8(info.userId);
}

// False covers two cases: the facade gives no account, or it gives one with nobody signed in.
bool CloudHelper::isLogin() const
{
    KAccount *hostAccount = account();
    return hostAccount && hostAccount->isLogin();
}

void CloudHelper::login()
{
    KApplicationFacade *facade = KApplicationFacade::instance();
    // Heard from the first sign-in on, so that a host that registers its facade after this
    // helper was made is heard too.
    if (facade != m_pWatchedFacade) {
        // Runs once per facade: a second login() on the same one skips it, so the helper does not
        // register its callback twice.
        facade->watchSignIns(this, [this](bool signedIn) { emit loginFinished(signedIn); });
        m_pWatchedFacade = facade;
    }
    // The watch is set up before this call, so a sign-in that ends quickly is still heard. Without
    // an account no sign-in is started.
    if (KAccount *hostAccount = facade->account())
        hostAccount->login(0, QString(), QString());
}

QString CloudHelper::uploadFilesToCloud(const QString &filePath, const QString &cloudDir)
{
    if (!isLogin())
        return QString();
    const std::vector<std::string> srcFiles{toUtf8(QDir::toNativeSeparators(filePath))};
    orra::avel::UploadFilesToCloudArg arg;
    arg.__set_userId(userId());
    arg.__set_srcFiles(srcFiles);
    arg.__set_cloudPath(toUtf8(cloudDir));
    // The path exactly as the caller wrote it, while srcFiles holds it with native separators: on
    // Windows "C:/a/b.png" goes there as "C:\a\b.png".
    arg.__set_userData(toUtf8(filePath));
    arg.__set_createWhenNoExists(true);
    // The answering slot is named in a string, so renaming onUploadFileFinished without changing
    // this text still compiles but breaks the match.
    const QString requestId = AvelIpcAsynCallEx(QStringLiteral("uploadFilesToCloud"),
                                                QGenericArgument("UploadFilesToCloudArg", &arg), this,
                                                "onUploadFileFinished");
    // Keyed by request id, not by path, so two uploads of the same file are tracked apart.
    if (!requestId.isEmpty())
        m_uploadsPending.insert(requestId, filePath);
    return requestId;
}

// Keeps no record of the request: the caller holds on to the returned id and compares it with the
// one in cloudDiskOpened.
QString CloudHelper::openVirtualCloudDisk(const QString &cloudDir)
{
    if (!isLogin())
        return QString();
    orra::avel::OpenVirtualCloudDiskArg arg;
    arg.__set_userId(userId());
    arg.__set_cloudPath(toUtf8(cloudDir));
    arg.__set_createWhenNoExists(true);
    return AvelIpcAsynCallEx(QStringLiteral("openVirtualCloudDisk"),
                             QGenericArgument("OpenVirtualCloudDiskArg", &arg), this, "onOpenDirFinished");
}

// Only the result code and the request id count, so bOk goes unread.

void CloudHelper::onOpenDirFinished(bool, const QString &requestId,
                                    const orra::avel::OpenVirtualCloudDiskResult &result)
{
    emit cloudDiskOpened(requestId, result.resultCode == orra::avel::ResultCode::Succeeded);
}

void CloudHelper::onUploadFileFinished(bool, const QString &requestId,
                                       const orra::avel::UploadFilesToCloudResult &result)
{
    const bool success = result.resultCode == orra::avel::ResultCode::Succeeded;
    // An answer to a request this helper did not send names its file itself.
    QString filePath = m_uploadsPending.take(requestId);
    if (filePath.isEmpty())
        filePath = fromUtf8(result.filePath);
    // Goes out for success and failure alike, with the path as the caller spelled it if the
    // request was pending. Exactly one of the two detail signals follows.
    emit uploadFileFinished(filePath, success);
    if (success)
        emit uploadFileStored(filePath, fromUtf8(result.location));
    else
        emit uploadFileFailed(filePath, fromUtf8(result.failure));
}

void CloudHelper::onGetCachePathFinished(bool, const QString &, const orra::avel::GetCloudFileCachePathResult &result)
{
    if (result.resultCode != orra::avel::ResultCode::Succeeded) {
        m_strCacheFileId.clear();
        return;
    }
    m_strCacheDir = fromUtf8(result.cacheDir);
    // Both parts go into one arg() call, so a "%2" inside the directory name is not taken for a
    // placeholder.
    if (m_bOpenCachedFile && !m_strCacheDir.isEmpty() && !m_strCacheFileName.isEmpty())
        emit openCachedFile(QDir::toNativeSeparators(QStringLiteral("%1/%2").arg(m_strCacheDir, m_strCacheFileName)));
}
