// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "avelipc.h"

#include "avelipclog_p.h"
#include "kavelipcrequests.h"
#include "kcloudservice.h"
#include "kcloudworkers.h"

#include <QMetaMethod>
#include <QMetaType>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QUuid>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

using orra::avel::ResultCode;

namespace {

// Kept only while a test asks: nothing in a host reads the requests, and a long session
// would otherwise keep every deck path and record it ever sent.
struct RequestLog
{
    QMutex mutex;
    bool bRecording = false;
    QVector<KAvelIpcRequest> requests;
};

RequestLog &requestLog()
{
    static RequestLog log;
    return log;
}

void record(const KAvelIpcRequest &request)
{
    RequestLog &log = requestLog();
    const QMutexLocker lock(&log.mutex);
    if (log.bRecording)
        log.requests.append(request);
}

// The argument records this channel carries, by the type names callers give them.
template<typename Record>
void writeRecord(const void *record, apache::thrift::protocol::TProtocol *protocol)
{
    // The cast is unchecked: it holds only if the caller's type name truly describes the data it
    // points at.
    static_cast<const Record *>(record)->write(protocol);
}

struct ArgumentType
{
    const char *name;
    void (*write)(const void *, apache::thrift::protocol::TProtocol *);
};

const ArgumentType argumentTypes[] = {
    {"UploadFilesToCloudArg", &writeRecord<orra::avel::UploadFilesToCloudArg>},
    {"OpenVirtualCloudDiskArg", &writeRecord<orra::avel::OpenVirtualCloudDiskArg>},
};

// Finds the writer by the argument's type name and fills bytes only on success. An argument
// without a name or data fails without a log line.
bool serialise(const QGenericArgument &argument, std::string *bytes)
{
    if (!argument.name() || !argument.data())
        return false;
    for (const ArgumentType &type : argumentTypes) {
        if (qstrcmp(argument.name(), type.name) != 0)
            continue;
        auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
        apache::thrift::protocol::TBinaryProtocol protocol(buffer);
        // Thrift reports failures by throwing; they end here as false, so no exception reaches the
        // plug-in's call.
        try {
            type.write(argument.data(), &protocol);
        } catch (const apache::thrift::TException &e) {
            qCWarning(lcAvelIpc, "Cannot serialise %s: %s", type.name, e.what());
            return false;
        }
        *bytes = buffer->getBufferAsString();
        return true;
    }
    qCWarning(lcAvelIpc, "No record type %s on the cloud channel", argument.name());
    return false;
}

// The text fields of a result record. The service fills only the upload's: it has no
// cache-path method, and answers a request for one with its code alone.
template<typename Result>
void setText(Result &, const KCloudService::Answer &)
{
}

void setText(orra::avel::UploadFilesToCloudResult &result, const KCloudService::Answer &answer)
{
    result.__set_filePath(answer.text);
    if (!answer.failure.empty())
        result.__set_failure(answer.failure);
    if (!answer.location.empty())
        result.__set_location(answer.location);
}

// Builds the Result record from the service's answer and posts it to the slot. One instance per
// record type gives resultTypes a common function signature.
template<typename Result>
bool deliver(const char *typeName, QObject *receiver, const char *slot, bool bOk, const QString &requestId,
             const KCloudService::Answer &answer)
{
    // A queued call copies its arguments by their registered type, so without this the call could
    // not be posted.
    qRegisterMetaType<Result>(typeName);
    Result result;
    result.__set_resultCode(answer.code);
    setText(result, answer);
    // Queued even on the same thread: the slot runs from the event loop, after the caller has the
    // request id. The call holds its own copy of result, so this local may go.
    return QMetaObject::invokeMethod(receiver, slot, Qt::QueuedConnection, Q_ARG(bool, bOk),
                                     Q_ARG(QString, requestId), QArgument<Result>(typeName, result));
}

struct ResultType
{
    const char *name;
    bool (*deliver)(const char *, QObject *, const char *, bool, const QString &, const KCloudService::Answer &);
};

// The result records, by the type names the receivers' slots spell them with.
const ResultType resultTypes[] = {
    {"orra::avel::UploadFilesToCloudResult", &deliver<orra::avel::UploadFilesToCloudResult>},
    {"orra::avel::OpenVirtualCloudDiskResult", &deliver<orra::avel::OpenVirtualCloudDiskResult>},
    {"orra::avel::GetCloudFileCachePathResult", &deliver<orra::avel::GetCloudFileCachePathResult>},
};

// The result type of receiver's slot(bool, QString, <result>), or null when it has none.
const ResultType *answerType(const QObject *receiver, const char *slot)
{
    const QMetaObject *metaObject = receiver->metaObject();
    // The count includes inherited methods, so a slot declared in a base class is found too.
    for (int i = 0; i < metaObject->methodCount(); ++i) {
        const QMetaMethod method = metaObject->method(i);
        // The name is compared without its parameters: "onDone" fits, "onDone(bool)" does not.
        // Overloads with other parameters are passed over and the search goes on.
        if (method.name() != slot || method.parameterCount() != 3 || method.parameterType(0) != QMetaType::Bool
            || method.parameterType(1) != QMetaType::QString)
            continue;
        for (const ResultType &type : resultTypes) {
            // Compared as text, as the slot's declaration spells it: a slot taking
            // "UploadFilesToCloudResult" without "orra::avel::" does not match.
            if (method.parameterTypes().at(2) == type.name)
                return &type;
        }
    }
    return nullptr;
}

} // namespace

QString AvelIpcAsynCallEx(const QString &method, QGenericArgument argument, QObject *receiver, const char *slot)
{
    const ResultType *resultType = receiver && slot ? answerType(receiver, slot) : nullptr;
    if (!resultType) {
        qCWarning(lcAvelIpc, "Request %s not sent: no answer slot %s(bool, QString, <result record>)",
                  qPrintable(method), slot ? slot : "");
        return QString();
    }

    KAvelIpcRequest request{QUuid::createUuid().toString(QUuid::WithoutBraces), method,
                            QString::fromLatin1(argument.name()), QByteArray()};
    std::string bytes;
    const bool bOk = serialise(argument, &bytes);
    request.bytes = QByteArray(bytes.data(), int(bytes.size()));
    record(request);

    // Called in receiver's thread; a late answer (a folder a file manager took, or not)
    // may find the receiver gone.
    const QPointer<QObject> answerTo(receiver);
    const QByteArray slotName(slot);
    const QString requestId = request.requestId;
    const auto answered = [resultType, answerTo, slotName, bOk, requestId](const KCloudService::Answer &answer) {
        if (!answerTo
            || !resultType->deliver(resultType->name, answerTo, slotName.constData(), bOk, requestId, answer))
            qCWarning(lcAvelIpc, "Answer to request %s not delivered to %s", qPrintable(requestId),
                      slotName.constData());
    };
    if (bOk)
        KCloudService::handle(method, bytes, receiver, answered);
    else
        answered({ResultCode::FailedOnIpc, {}, {}, {}});
    return request.requestId;
}

void recordAvelIpcRequests(bool record)
{
    RequestLog &log = requestLog();
    const QMutexLocker lock(&log.mutex);
    log.bRecording = record;
    if (!record)
        log.requests.clear();
}

QVector<KAvelIpcRequest> avelIpcRequests()
{
    RequestLog &log = requestLog();
    const QMutexLocker lock(&log.mutex);
    return log.requests;
}

void holdAvelIpcUploads(bool held)
{
    KCloudWorkers::instance().setHeld(held);
}

int avelIpcUploadsUnderWay()
{
    return KCloudWorkers::instance().underWay();
}
