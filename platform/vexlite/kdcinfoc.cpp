// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdcinfoc.h"

#include <khostsettings.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

KDcInfoC *s_pInstance = nullptr;
// The application object the last collector was made for: a host that deletes its
// collector stops the collection for the rest of that application's life.
QPointer<QCoreApplication> s_pCollectingApplication;

QJsonObject toJson(const KDcEvent &event)
{
    QJsonObject params;
    for (auto it = event.params.cbegin(); it != event.params.cend(); ++it)
        params.insert(it.key(), it.value());
    return {
        {QStringLiteral("name"), event.name},
        {QStringLiteral("params"), params},
        {QStringLiteral("appId"), qint64(event.nAppId)},
        {QStringLiteral("eventType"), qint64(event.nEventType)},
        {QStringLiteral("probability"), event.nProbability},
        {QStringLiteral("realTime"), event.bRealTime},
        {QStringLiteral("time"), event.time.toString(Qt::ISODateWithMs)},
    };
}

// Appends one line to a regular file. Opened without blocking, so that a FIFO no one
// reads fails at once (ENXIO) instead of holding the GUI thread forever; and written
// unbuffered, so that a full disk is seen here rather than lost at close.
bool appendLine(const QString &path, const QByteArray &line, QString *reason)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        *reason = errno == ENXIO ? QStringLiteral("it is a FIFO that no one reads")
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

} // namespace

KDcInfoC::KDcInfoC(QObject *parent)
    : QObject(parent)
{
    s_pInstance = this;
    s_pCollectingApplication = QCoreApplication::instance();
}

KDcInfoC::~KDcInfoC()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

KDcInfoC *KDcInfoC::instance()
{
    // Any application object gets its collector on first use, so a host needs no set-up
    // of its own to have the plug-in's events collected.
    QCoreApplication *application = QCoreApplication::instance();
    if (!s_pInstance && application && s_pCollectingApplication != application)
        new KDcInfoC(application);
    return s_pInstance;
}

void KDcInfoC::postGeneralEvent(const QString &name, const QHash<QString, QString> &params, unsigned nAppId,
                                unsigned nEventType, KDcProbability probability, bool bRealTime)
{
    KDcEvent event;
    event.name = name;
    event.params = params;
    event.nAppId = nAppId;
    event.nEventType = nEventType;
    event.nProbability = probability;
    event.bRealTime = bRealTime;
    event.time = QDateTime::currentDateTimeUtc();
    m_events.append(event);
    appendToEventsFile(event);
}

void KDcInfoC::appendToEventsFile(const KDcEvent &event)
{
    const QString path = KHostSettings::value(KHostSettings::EventsFile).toString();
    if (path.isEmpty())
        return;
    const QByteArray line = QJsonDocument(toJson(event)).toJson(QJsonDocument::Compact) + '\n';
    QString reason;
    if (appendLine(path, line, &reason)) {
        m_strUnwritableEventsFile.clear();
        return;
    }
    // Once, not once per event: every click would repeat it.
    if (m_strUnwritableEventsFile == path)
        return;
    m_strUnwritableEventsFile = path;
    qWarning("Usage events cannot be written to %s (%s); they are kept in memory only", qPrintable(path),
             qPrintable(reason));
}
