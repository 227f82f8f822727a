// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

// Appends the collector's lines to the events file on a thread of its own, in the order
// they were given, so that a slow or hung file system never holds up the GUI thread.
// A file that cannot be written is said once on stderr, until a line reaches it again.
class KEventsFileWriter
{
public:
    // Appends one whole line to the file at path, or leaves the file as it was and gives
    // the reason.
    using LineAppender = std::function<bool(const QString &path, const QByteArray &line, QString *reason)>;

    // The lines still waiting when the writer is destroyed get exitWaitMs to be written;
    // whatever a hung file system still holds then is given up, and said so.
    explicit KEventsFileWriter(LineAppender appendLine = appendLineToFile, int exitWaitMs = 10000);
    ~KEventsFileWriter();

    void append(const QString &path, const QByteArray &line);
    // Waits until every line given so far has been written or has failed; false when
    // that takes longer than timeoutMs.
    bool flush(int timeoutMs);

    // Appends to a regular file, unbuffered; anything else (a FIFO, a device, a folder, a
    // symbolic link, even to a regular file) is refused.
    static bool appendLineToFile(const QString &path, const QByteArray &line, QString *reason);

private:
    struct Queue;
    static void writeLines(const std::shared_ptr<Queue> &queue);

    // Shared with the thread, which may outlive the writer when a file system hangs.
    std::shared_ptr<Queue> m_pQueue;
    std::thread m_thread;
    int m_nExitWaitMs;

    Q_DISABLE_COPY(KEventsFileWriter) // owns a thread
};
