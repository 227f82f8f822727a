// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "filemanager.h"

#include "filemanagerhost.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

// Shows a file selected in the desktop's file manager over D-Bus, or opens its folder when that
// fails. showFileInFileManager makes the path absolute and picks the route by whether the bus is
// connected. showItem sends the request and, if the reply is an error, calls openFolder later from
// the event loop. While g_recorder is set, both routes hand it their arguments and make no real
// call.
const QString FileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString ShowItemsRequest = QStringLiteral("org.freedesktop.FileManager1.ShowItems");
const QString OpenUrlRequest = QStringLiteral("QDesktopServices::openUrl");

KFileManagerHost::Recorder g_recorder;
bool g_recordedFileManagerOnBus = false;

// Whether a request can go to the session bus at all; one without a file manager on it
// is answered with an error, which opens the folder instead.
bool sessionBusReachable()
{
    // The preset flag stands in for the bus, so a recorded run takes the same route whatever the
    // machine offers.
    if (g_recorder)
        return g_recordedFileManagerOnBus;
    return QDBusConnection::sessionBus().isConnected();
}

void openFolder(const QString &folder)
{
    const QUrl url = QUrl::fromLocalFile(folder);
    if (g_recorder)
        g_recorder(OpenUrlRequest, {url.toString()});
    else
        QDesktopServices::openUrl(url);
}

// Sent without waiting: the caller's window may close at once.
void showItem(const QString &filePath)
{
    const QString uri = QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded);
    const QString startupId;
    if (g_recorder) {
        g_recorder(ShowItemsRequest, {uri, startupId});
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        FileManagerService, QStringLiteral("/org/freedesktop/FileManager1"), FileManagerService,
        QStringLiteral("ShowItems"));
    call << QStringList{uri} << startupId;
    // Parented to the application object, since the watcher has to outlive this function to
    // receive the reply.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call),
                                                QCoreApplication::instance());
    // Worked out now and captured by value, because the filePath reference may be gone when the
    // reply arrives.
    const QString folder = QFileInfo(filePath).absolutePath();
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder](QDBusPendingCallWatcher *answer) {
                         if (answer->isError())
                             openFolder(folder);
                         // Deleted later, not at once, as the watcher is still emitting finished
                         // here.
                         answer->deleteLater();
                     });
}

} // namespace

void KFileManagerHost::setRecorder(Recorder recorder, bool fileManagerOnBus)
{
    g_recorder = std::move(recorder);
    g_recordedFileManagerOnBus = fileManagerOnBus;
}

void showFileInFileManager(const QString &filePath)
{
    const QString absolute = QFileInfo(filePath).absoluteFilePath();
    if (sessionBusReachable())
        showItem(absolute);
    else
        openFolder(QFileInfo(absolute).absolutePath());
}
