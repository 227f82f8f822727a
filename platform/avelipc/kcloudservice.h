// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <avelservice_types.h>

#include <QString>

#include <functional>
#include <string>

class QObject;

// The suite's cloud service, run in-process: decodes a request's record from Thrift's
// binary protocol and does the work on the local cloud disk.
class KCloudService
{
public:
    struct Answer
    {
        orra::avel::ResultCode::type code = orra::avel::ResultCode::Succeeded;
        // The text field of the result record: the uploaded file's path as the request
        // named it in userData; empty for other requests.
        std::string text;
        // Why an upload failed, in the system's words ("no space left on device"), UTF-8;
        // empty when it did not fail or the cause is the code's own.
        std::string failure;
        // Where an upload's copy lies, UTF-8; empty when it failed.
        std::string location;
    };

    using Answered = std::function<void(const Answer &)>;

    // answered is called once, in context's thread: at once; for an upload that is not
    // refused, once its copy is done on a worker thread, and not at all if context was
    // deleted meanwhile; for opening a folder, which waits on another program, from the
    // event loop.
    static void handle(const QString &method, const std::string &bytes, QObject *context, const Answered &answered);

private:
    static void uploadFilesToCloud(const orra::avel::UploadFilesToCloudArg &arg, QObject *context,
                                   const Answered &answered);
    static void openVirtualCloudDisk(const orra::avel::OpenVirtualCloudDiskArg &arg, const Answered &answered);
};
