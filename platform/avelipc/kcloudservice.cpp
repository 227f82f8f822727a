// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcloudservice.h"

#include "avelipclog_p.h"
#include "kclouddisk.h"

#include <kcoreapplication.h>
#include <khostsettings.h>

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

using orra::avel::ResultCode;

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// The whole of bytes must be one record.
template<typename Record>
bool decode(const std::string &bytes, Record *record)
{
    using apache::thrift::transport::TMemoryBuffer;
    // Observed, not copied: the buffer only reads and dies before bytes does.
    auto buffer = std::make_shared<TMemoryBuffer>(
        reinterpret_cast<uint8_t *>(const_cast<char *>(bytes.data())), uint32_t(bytes.size()), TMemoryBuffer::OBSERVE);
    apache::thrift::protocol::TBinaryProtocol protocol(buffer);
    try {
        record->read(&protocol);
    } catch (const apache::thrift::TException &e) {
        qCWarning(lcAvelIpc, "Undecodable request record: %s", e.what());
        return false;
    }
    return buffer->available_read() == 0;
}

ResultCode::type checkAccount(const std::string &userId)
{
    const QString signedIn = KHostSettings::value(KHostSettings::SignedInUser).toString().trimmed();
    if (signedIn.isEmpty())
        return ResultCode::FailedOnNotLogined;
    return fromUtf8(userId) == signedIn ? ResultCode::Succeeded : ResultCode::FailedOnAccountChanged;
}

ResultCode::type copyInto(const QString &folder, const QFileInfo &source)
{
    const QString target = folder + QLatin1Char('/') + source.fileName();
    const QFileInfo existing(target);
    if ((existing.exists() || existing.isSymLink()) && !QFile::remove(target)) {
        qCWarning(lcAvelIpc, "Cannot replace %s in the cloud disk", qPrintable(target));
        return ResultCode::FailedOnFileLocking;
    }
    if (!QFile::copy(source.filePath(), target)) {
        qCWarning(lcAvelIpc, "Cannot copy %s to %s", qPrintable(source.filePath()), qPrintable(target));
        return ResultCode::FailedOnAvelInternalError;
    }
    return ResultCode::Succeeded;
}

} // namespace

KCloudService::Answer KCloudService::handle(const QString &method, const std::string &bytes)
{
    if (method == QLatin1String("uploadFilesToCloud")) {
        orra::avel::UploadFilesToCloudArg arg;
        return decode(bytes, &arg) ? uploadFilesToCloud(arg) : Answer{ResultCode::FailedOnInvalidParameters, {}};
    }
    if (method == QLatin1String("openVirtualCloudDisk")) {
        orra::avel::OpenVirtualCloudDiskArg arg;
        return decode(bytes, &arg) ? openVirtualCloudDisk(arg) : Answer{ResultCode::FailedOnInvalidParameters, {}};
    }
    qCWarning(lcAvelIpc, "Unknown cloud service method %s", qPrintable(method));
    return {ResultCode::FailedOnMethodNoFound, {}};
}

KCloudService::Answer KCloudService::uploadFilesToCloud(const orra::avel::UploadFilesToCloudArg &arg)
{
    Answer answer{checkAccount(arg.userId), arg.userData};
    if (answer.code != ResultCode::Succeeded)
        return answer;

    QVector<QFileInfo> sources;
    for (const std::string &path : arg.srcFiles) {
        const QFileInfo source(fromUtf8(path));
        if (!source.isFile()) {
            qCWarning(lcAvelIpc, "No file %s to upload", qPrintable(source.filePath()));
            answer.code = ResultCode::FailedOnInvalidParameters;
            return answer;
        }
        sources.append(source);
    }
    const QString folder =
        sources.isEmpty() ? QString() : KCloudDisk().folder(fromUtf8(arg.cloudPath), arg.createWhenNoExists);
    if (folder.isEmpty()) {
        qCWarning(lcAvelIpc, "Upload of %d files to %s refused: no files, or no such folder in the cloud disk",
                  int(sources.size()), arg.cloudPath.c_str());
        answer.code = ResultCode::FailedOnInvalidParameters;
        return answer;
    }
    for (const QFileInfo &source : qAsConst(sources)) {
        answer.code = copyInto(folder, source);
        if (answer.code != ResultCode::Succeeded)
            break;
    }
    return answer;
}

KCloudService::Answer KCloudService::openVirtualCloudDisk(const orra::avel::OpenVirtualCloudDiskArg &arg)
{
    Answer answer{checkAccount(arg.userId), {}};
    if (answer.code != ResultCode::Succeeded)
        return answer;
    const QString folder = KCloudDisk().folder(fromUtf8(arg.cloudPath), arg.createWhenNoExists);
    if (folder.isEmpty()) {
        qCWarning(lcAvelIpc, "No cloud folder %s to open", arg.cloudPath.c_str());
        answer.code = ResultCode::FailedOnInvalidParameters;
    } else if (KCoreApplication::isHeadless()) {
        qCInfo(lcAvelIpc, "Cloud folder %s asked to be opened; no display to open it on", qPrintable(folder));
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        answer.code = ResultCode::FailedOnAvelInternalError;
    }
    return answer;
}
