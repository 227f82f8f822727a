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
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

using Shown = std::function<void(bool)>;

const QString FileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString ShowItemsRequest = QStringLiteral("org.freedesktop.FileManager1.ShowItems");
const QString OpenFolderRequest = QStringLiteral("xdg-open");

// xdg-open waits for the program it starts where that program keeps running (a file
// manager of no desktop); one still running after this long has shown the folder.
constexpr int StillOpeningMs = 3000;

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

// Told once, whichever of the process's ends comes first.
Shown once(const Shown &shown)
{
    auto told = std::make_shared<bool>(false);
    return [told, shown](bool result) {
        if (!std::exchange(*told, true))
            shown(result);
    };
}

// xdg-open's exit status says whether anything could open the folder; Qt's own opening
// only says whether xdg-open started.
void openFolder(const QString &folder, const Shown &shown)
{
    const QUrl url = QUrl::fromLocalFile(folder);
    if (g_recorder) {
        shown(g_recorder(OpenFolderRequest, {url.toString()}));
        return;
    }
    const QString opener = QStandardPaths::findExecutable(OpenFolderRequest);
    if (opener.isEmpty()) {
        shown(QDesktopServices::openUrl(url));
        return;
    }
    auto *process = new QProcess(QCoreApplication::instance());
    const Shown tell = once(shown);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, tell](int code, QProcess::ExitStatus status) {
                         tell(status == QProcess::NormalExit && code == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, tell](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        tell(false);
        process->deleteLater();
    });
    QTimer::singleShot(StillOpeningMs, process, [tell] { tell(true); });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(opener, {url.toString()});
}

// Sent without waiting: the caller's window may close at once.
void showItem(const QString &filePath, const Shown &shown)
{
    const QString uri = QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded);
    const QString startupId;
    const QString folder = QFileInfo(filePath).absolutePath();
    if (g_recorder) {
        if (g_recorder(ShowItemsRequest, {uri, startupId}))
            shown(true);
        else
            openFolder(folder, shown);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        FileManagerService, QStringLiteral("/org/freedesktop/FileManager1"), FileManagerService,
        QStringLiteral("ShowItems"));
    call << QStringList{uri} << startupId;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call),
                                                QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder, shown](QDBusPendingCallWatcher *answer) {
                         if (answer->isError())
                             openFolder(folder, shown);
                         else
                             shown(true);
                         answer->deleteLater();
                     });
}

} // namespace

void KFileManagerHost::setRecorder(Recorder recorder, bool fileManagerOnBus)
{
    g_recorder = std::move(recorder);
    g_recordedFileManagerOnBus = fileManagerOnBus;
}

void openFolderInFileManager(const QString &folder, const std::function<void(bool shown)> &shown)
{
    openFolder(QFileInfo(folder).absoluteFilePath(), shown);
}

void showFileInFileManager(const QString &filePath, const std::function<void(bool shown)> &shown)
{
    const QString absolute = QFileInfo(filePath).absoluteFilePath();
    if (sessionBusReachable())
        showItem(absolute, shown);
    else
        openFolder(QFileInfo(absolute).absolutePath(), shown);
}
