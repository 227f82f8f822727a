// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A host that quits while the cloud service copies its deck:
//   quitmidupload DISK DECK end-application|exit
// end-application: the application object ends mid-copy, and the program then tells
// whether every copy was done by then ("finished"); exit: the program exits with the
// application object still alive. Prints "copying" once the copy is under way. The
// export's end event waits for the copy's answer, as the dialog leaves it, and goes to
// the host's events file.
#include <cloudhelper.h>
#include <kbackupendevent.h>
#include <kavelipcrequests.h>
#include <kcoreapplication.h>
#include <khostsettings.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

bool hasPartialFile(const QString &folder)
{
    return !QDir(folder).entryList({QStringLiteral(".*.vantile-upload-*")}, QDir::Files | QDir::Hidden).isEmpty();
}

void say(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4)
        return 2;
    const QString disk = QString::fromLocal8Bit(argv[1]);
    const QString deck = QString::fromLocal8Bit(argv[2]);
    const QByteArray how = argv[3];
    const QString folder = disk + QStringLiteral("/cloud/app/vantile");
    {
        KCoreApplication app(argc, argv);
        KHostSettings::setValue(KHostSettings::CloudDiskDir, disk);
        KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
        // Held, the copy stays under way with its partial file however fast the disk is.
        holdAvelIpcUploads(true);
        const QString request = CloudHelper::instance()->uploadFilesToCloud(deck, QStringLiteral("cloud/app/vantile"));
        KBackupEndEvent::postWhenAnswered(deck, request, {{QStringLiteral("outcome"), QStringLiteral("success")}});
        const QDeadlineTimer deadline(60000);
        while (!hasPartialFile(folder)) {
            if (deadline.hasExpired())
                return 3;
            QThread::yieldCurrentThread();
        }
        say("copying");
        if (how == "exit")
            std::exit(0);
    }
    if (avelIpcUploadsUnderWay() == 0 && !hasPartialFile(folder))
        say("finished");
    return 0;
}
