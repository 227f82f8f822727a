// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcloudservice.h"

#include "avelipclog_p.h"
#include "kclouddisk.h"
#include "kcloudworkers.h"

#include <filemanager.h>
#include <kcoreapplication.h>
#include <kexclusiverename.h>
#include <khostsettings.h>
#include <kregularfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>


#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

using orra::avel::ResultCode;

namespace {

// Beyond this many backups of one name, the disk is taken to be full of them.
constexpr int MaxNameAttempts = 1000;

// Converts by length, so a NUL inside the text does not end it early.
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
    // Bytes left over mean that this was not exactly one record. After false the record may be
    // partly filled and must not be used.
    return buffer->available_read() == 0;
}

// Nobody signed in is told apart from somebody else signed in. Only the setting is trimmed: " u1 "
// there matches a userId of "u1", but a userId of " u1 " matches nothing.
ResultCode::type checkAccount(const std::string &userId)
{
    const QString signedIn = KHostSettings::value(KHostSettings::SignedInUser).toString().trimmed();
    if (signedIn.isEmpty())
        return ResultCode::FailedOnNotLogined;
    return fromUtf8(userId) == signedIn ? ResultCode::Succeeded : ResultCode::FailedOnAccountChanged;
}

// name.pptx, name-2.pptx, name-3.pptx...: the rule the local export follows.
QString nameForAttempt(const QString &fileName, int attempt)
{
    if (attempt == 1)
        return fileName;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // For "deck.pptx" the dot is at 4, so attempt 2 gives "deck-2.pptx". A dot in first place does
    // not start an extension: ".notes" becomes ".notes-2". Only the last dot counts: "a.tar.gz"
    // becomes "a.tar-2.gz".
    const int end = dot > 0 ? dot : fileName.size();
    return fileName.left(end) + QLatin1Char('-') + QString::number(attempt) + fileName.mid(end);
}

// The system's words as the end of a sentence: "no space left on device".
QString sentenceEnd(const QString &systemText)
{
    // The empty text is returned as it is, because at(0) needs a character.
    return systemText.isEmpty() ? systemText : systemText.at(0).toLower() + systemText.mid(1);
}

// Copied beside the target first and given its name only once complete, and never over
// an existing file: a copy that fails half-way (a full or read-only disk) leaves every
// earlier backup as it was, and two exports of one name from different folders both keep
// theirs.
ResultCode::type copyInto(const QString &folder, const QFileInfo &source, QString *failure, QString *location,
                          const std::function<void()> &betweenBlocks)
{
    const QString partial = QStringLiteral("%1/.%2.vantile-upload-%3-%4")
                                .arg(folder, source.fileName())
                                .arg(QCoreApplication::applicationPid())
                                .arg(QRandomGenerator::global()->generate());
    QString reason;
    if (!copyRegularFile(source.filePath(), partial, &reason, betweenBlocks)) {
        qCWarning(lcAvelIpc, "Cannot copy %s to %s: %s", qPrintable(source.filePath()), qPrintable(folder),
                  qPrintable(reason));
        *failure = sentenceEnd(reason);
        return ResultCode::FailedOnAvelInternalError;
    }
    bool exists = true;
    for (int attempt = 1; exists && attempt <= MaxNameAttempts; ++attempt) {
        const QString target = folder + QLatin1Char('/') + nameForAttempt(source.fileName(), attempt);
        if (renameWithoutReplacing(partial, target, &exists, &reason)) {
            *location = QDir::toNativeSeparators(target);
            return ResultCode::Succeeded;
        }
    }
    QFile::remove(partial);
    qCWarning(lcAvelIpc, "Cannot name the copy of %s in %s: %s", qPrintable(source.filePath()), qPrintable(folder),
              qPrintable(reason));
    *failure = sentenceEnd(reason);
    return ResultCode::FailedOnFileLocking;
}

// On a worker thread: one source after the other, up to the first that fails.
KCloudService::Answer copyAll(const QString &folder, const QVector<QFileInfo> &sources, KCloudService::Answer answer,
                              const std::function<void()> &betweenBlocks)
{
    for (const QFileInfo &source : sources) {
        QString failure;
        QString location;
        answer.code = copyInto(folder, source, &failure, &location, betweenBlocks);
        answer.failure = failure.toStdString();
        answer.location = location.toStdString();
        if (answer.code != ResultCode::Succeeded)
            break;
    }
    return answer;
}

} // namespace

void KCloudService::handle(const QString &method, const std::string &bytes, QObject *context,
                           const Answered &answered)
{
    if (method == QLatin1String("uploadFilesToCloud")) {
        orra::avel::UploadFilesToCloudArg arg;
        if (decode(bytes, &arg))
            uploadFilesToCloud(arg, context, answered);
        else
            answered({ResultCode::FailedOnInvalidParameters, {}, {}, {}});
        return;
    }
    if (method == QLatin1String("openVirtualCloudDisk")) {
        orra::avel::OpenVirtualCloudDiskArg arg;
        if (decode(bytes, &arg))
            openVirtualCloudDisk(arg, answered);
        else
            answered({ResultCode::FailedOnInvalidParameters, {}, {}, {}});
        return;
    }
    qCWarning(lcAvelIpc, "Unknown cloud service method %s", qPrintable(method));
    answered({ResultCode::FailedOnMethodNoFound, {}, {}, {}});
}

// The account, the sources and the folder are checked here, in the caller's thread; only
// the copies, which take as long as the deck is large and the disk slow, go to a worker.
void KCloudService::uploadFilesToCloud(const orra::avel::UploadFilesToCloudArg &arg, QObject *context,
                                       const Answered &answered)
{
    Answer answer{checkAccount(arg.userId), arg.userData, {}, {}};
    if (answer.code != ResultCode::Succeeded) {
        answered(answer);
        return;
    }

    QVector<QFileInfo> sources;
    for (const std::string &path : arg.srcFiles) {
        const QFileInfo source(fromUtf8(path));
        if (!source.isFile()) {
            qCWarning(lcAvelIpc, "No file %s to upload", qPrintable(source.filePath()));
            answer.code = ResultCode::FailedOnInvalidParameters;
            answered(answer);
            return;
        }
        sources.append(source);
    }
    const QString folder =
        sources.isEmpty() ? QString() : KCloudDisk().folder(fromUtf8(arg.cloudPath), arg.createWhenNoExists);
    if (folder.isEmpty()) {
        qCWarning(lcAvelIpc, "Upload of %d files to %s refused: no files, or no such folder in the cloud disk",
                  int(sources.size()), arg.cloudPath.c_str());
        answer.code = ResultCode::FailedOnInvalidParameters;
        if (!sources.isEmpty())
            answer.failure = QStringLiteral("the cloud folder %1 cannot be made, or leads out of the cloud disk")
                                 .arg(fromUtf8(arg.cloudPath))
                                 .toStdString();
        answered(answer);
        return;
    }
    KCloudWorkers::instance().start(
        [folder, sources, answer](const std::function<void()> &betweenBlocks) {
            return copyAll(folder, sources, answer, betweenBlocks);
        },
        context, answered);
}

void KCloudService::openVirtualCloudDisk(const orra::avel::OpenVirtualCloudDiskArg &arg, const Answered &answered)
{
    Answer answer{checkAccount(arg.userId), {}, {}, {}};
    if (answer.code != ResultCode::Succeeded) {
        answered(answer);
        return;
    }
    const QString folder = KCloudDisk().folder(fromUtf8(arg.cloudPath), arg.createWhenNoExists);
    if (folder.isEmpty()) {
        qCWarning(lcAvelIpc, "No cloud folder %s to open", arg.cloudPath.c_str());
        answer.code = ResultCode::FailedOnInvalidParameters;
    } else if (KCoreApplication::isHeadless()) {
        qCInfo(lcAvelIpc, "Cloud folder %s asked to be opened; no display to open it on", qPrintable(folder));
    } else {
        openFolderInFileManager(folder, [answered, folder](bool shown) {
            if (!shown)
                qCWarning(lcAvelIpc, "No file manager opened the cloud folder %s", qPrintable(folder));
            answered({shown ? ResultCode::Succeeded : ResultCode::FailedOnAvelInternalError, {}, {}, {}});
        });
        return;
    }
    answered(answer);
}
