// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QVector>

#include <functional>

// vantile-host run by a script on the offscreen platform, as demos and tests run it: in
// a folder of its own, which holds its configuration, its screenshots and its events file.
class KScriptedHost
{
public:
    struct Event
    {
        QString strName;
        QJsonObject params;
    };

    explicit KScriptedHost(const QString &folder);
    void setVariable(const QString &name, const QString &value) { m_environment.insert(name, value); }
    void unsetVariable(const QString &name) { m_environment.remove(name); }
    // Decks the host is given on its command line, as bytes: they need not be UTF-8.
    void setDecks(const QList<QByteArray> &decks) { m_decks = decks; }

    // The host's exit status, or -1 when it crashed or did not end in time. whileRunning,
    // when given, is called with the host's process id once it has started.
    int run(const QByteArray &script, int timeoutSeconds = 300, const std::function<void(qint64)> &whileRunning = {});
    // What it wrote to stderr.
    QString messages() const { return m_strMessages; }
    // The usage events it posted, oldest first.
    QVector<Event> events() const;
    QString eventsFile() const;

private:
    QString m_strFolder;
    QProcessEnvironment m_environment;
    QList<QByteArray> m_decks;
    QString m_strMessages;
};
