// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keventsfilewriter.h"

#include <QFile>
#include <QtDebug>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct KEventsFileWriter::Queue
{
    LineAppender appendLine;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<QString, QByteArray>> lines;
    // A line is taken off the queue and not yet written, to this file.
    bool bWriting = false;
    QString strWritingPath;
    bool bStopping = false;
    // The writer is gone and has said what was lost: the thread leaves without a word.
    bool bAbandoned = false;
    // Only the thread's: the file last found unwritable, so that this is said once.
    QString strUnwritablePath;
};

KEventsFileWriter::KEventsFileWriter(LineAppender appendLine, int exitWaitMs)
    : m_pQueue(std::make_shared<Queue>())
    , m_nExitWaitMs(exitWaitMs)
{
    m_pQueue->appendLine = std::move(appendLine);
    m_thread = std::thread(writeLines, m_pQueue);
}

KEventsFileWriter::~KEventsFileWriter()
{
    flush(m_nExitWaitMs);
    std::unique_lock<std::mutex> lock(m_pQueue->mutex);
    m_pQueue->bStopping = true;
    // Asked again under the lock: the last line may have been written since.
    const bool drained = m_pQueue->lines.empty() && !m_pQueue->bWriting;
    if (!drained) {
        const auto lost = m_pQueue->lines.size() + (m_pQueue->bWriting ? 1 : 0);
        const QString path = m_pQueue->bWriting ? m_pQueue->strWritingPath : m_pQueue->lines.front().first;
        qWarning("%d usage events could not be written to %s in time; they are lost", int(lost), qPrintable(path));
        m_pQueue->lines.clear();
        m_pQueue->bAbandoned = true;
    }
    lock.unlock();
    m_pQueue->changed.notify_all();
    // A thread held by a file system that does not answer cannot be joined; it keeps its
    // share of the queue and leaves when the write returns, or ends with the process.
    if (drained)
        m_thread.join();
    else
        m_thread.detach();
}

void KEventsFileWriter::append(const QString &path, const QByteArray &line)
{
    {
        const std::lock_guard<std::mutex> lock(m_pQueue->mutex);
        m_pQueue->lines.emplace_back(path, line);
    }
    m_pQueue->changed.notify_all();
}

bool KEventsFileWriter::flush(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_pQueue->mutex);
    return m_pQueue->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
        return m_pQueue->lines.empty() && !m_pQueue->bWriting;
    });
}

// Opened without blocking, so that a FIFO no one reads fails at once (ENXIO) instead of
// holding every later line up forever; never through a link in its place, which would
// append to whatever file it leads to; and written unbuffered, so that a full disk is
// seen here rather than lost at close.
bool KEventsFileWriter::appendLineToFile(const QString &path, const QByteArray &line, QString *reason)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        *reason = errno == ENXIO   ? QStringLiteral("it is a FIFO that no one reads")
                  : errno == ELOOP ? QStringLiteral("it is a symbolic link")
                                   : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *reason = QStringLiteral("it is not a regular file");
        ::close(fd);
        return false;
    }
    int error = 0;
    for (int done = 0; done < line.size() && !error;) {
        const ssize_t written = ::write(fd, line.constData() + done, size_t(line.size() - done));
        if (written > 0)
            done += int(written);
        else if (errno != EINTR)
            error = written == 0 ? ENOSPC : errno;
    }
    // A line cut short would spoil the next one.
    if (error && ::ftruncate(fd, status.st_size) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (error)
        *reason = QString::fromLocal8Bit(std::strerror(error));
    return !error;
}

void KEventsFileWriter::writeLines(const std::shared_ptr<Queue> &queue)
{
    std::unique_lock<std::mutex> lock(queue->mutex);
    for (;;) {
        queue->changed.wait(lock, [&queue] { return queue->bStopping || !queue->lines.empty(); });
        if (queue->bAbandoned || queue->lines.empty())
            return;
        const auto [path, line] = std::move(queue->lines.front());
        queue->lines.pop_front();
        queue->bWriting = true;
        queue->strWritingPath = path;
        lock.unlock();

        QString reason;
        const bool written = queue->appendLine(path, line, &reason);
        // Once per file, not once per event: every click would repeat it. Said before
        // the line counts as done, so that a flush also waits for what is said of it.
        if (written) {
            queue->strUnwritablePath.clear();
        } else if (queue->strUnwritablePath != path) {
            queue->strUnwritablePath = path;
            lock.lock();
            const bool abandoned = queue->bAbandoned;
            lock.unlock();
            if (abandoned)
                return;
            qWarning("Usage events cannot be written to %s (%s); they are kept in memory only", qPrintable(path),
                     qPrintable(reason));
        }

        lock.lock();
        queue->bWriting = false;
        queue->changed.notify_all();
    }
}
