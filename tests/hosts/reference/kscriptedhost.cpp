// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kscriptedhost.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

// Runs the host program as a child process and hands back its exit status, its stderr and the
// events it recorded. The constructor points configuration and events into the given folder, and
// what the setters add later counts from the next run(). run() writes the script to steps.txt,
// starts the program directly or, once decks are set, through /bin/sh, and waits for it. events()
// reads the file afresh on each call, so whileRunning can poll it while the host is still working.
KScriptedHost::KScriptedHost(const QString &folder)
    : m_strFolder(folder)
    , m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Neither the user's settings file nor their events.
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(folder).filePath(QStringLiteral("config")));
    m_environment.insert(QStringLiteral("VANTILE_EVENTS_FILE"), eventsFile());
}

QString KScriptedHost::eventsFile() const
{
    return QDir(m_strFolder).filePath(QStringLiteral("events.jsonl"));
}

int KScriptedHost::run(const QByteArray &script, int timeoutSeconds, const std::function<void(qint64)> &whileRunning)
{
    const QString path = QDir(m_strFolder).filePath(QStringLiteral("steps.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size())
        return -1;
    file.close();
    QProcess host;
    host.setProcessEnvironment(m_environment);
    host.setWorkingDirectory(m_strFolder);
    if (m_decks.isEmpty()) {
        host.start(QStringLiteral(VANTILE_HOST_PROGRAM), {QStringLiteral("--script"), path});
    } else {
        // QProcess passes arguments as text; the shell passes the bytes printf makes of escapes.
        QStringList arguments{QStringLiteral("-c"),
                              QStringLiteral("program=$0; script=$1; shift; for deck; do set -- \"$@\" \"$(printf '%b' \"$deck\")\"; "
                                             "shift; done; exec \"$program\" --script \"$script\" \"$@\""),
                              QStringLiteral(VANTILE_HOST_PROGRAM), path};
        for (const QByteArray &deck : m_decks) {
            QString escaped;
            // Each byte becomes a backslash, a 0 and three octal digits, which printf's %b turns
            // back into that byte: 0xE9 becomes \0351. The cast to uchar matters where char is
            // signed, as 0xE9 would otherwise widen to a huge number.
            for (const char byte : deck)
                escaped += QStringLiteral("\\0%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
            arguments.append(escaped);
        }
        host.start(QStringLiteral("/bin/sh"), arguments);
    }
    if (whileRunning && host.waitForStarted())
        whileRunning(host.processId());
    // The time limit counts only from here, after whileRunning has returned.
    const bool ended = host.waitForFinished(timeoutSeconds * 1000);
    if (!ended) {
        host.kill();
        // Waits for the killed process to be gone, so that what it wrote to stderr before can
        // still be collected below.
        host.waitForFinished();
    }
    m_strMessages = QString::fromLocal8Bit(host.readAllStandardError());
    return ended && host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
}

QVector<KScriptedHost::Event> KScriptedHost::events() const
{
    QFile file(eventsFile());
    QVector<Event> events;
    if (!file.open(QIODevice::ReadOnly))
        return events;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        // Skips whatever does not parse to an object with members, such as the empty piece after
        // the last newline.
        if (!event.isEmpty())
            events.append({event.value(QStringLiteral("name")).toString(), event.value(QStringLiteral("params")).toObject()});
    }
    return events;
}
