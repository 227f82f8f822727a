// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class KDeckLocation;
class KHostDocument;
class KInterruptWatcher;
class QTemporaryDir;

// Opens each deck in the host, exports it next to itself (or into one folder) and
// reports progress, the result and the time taken. While one deck is drawn and written,
// LibreOffice already converts the next, so a batch waits for one converter start only.
class KBatchExporter
{
public:
    enum ExitStatus { AllExported = 0, SomeFailed = 1, BadUsage = 2 };

    KBatchExporter();
    ~KBatchExporter();
    // No deck means the bundled sample deck, exported into the current folder when no
    // directory is given; otherwise each export goes into `directory` or beside its deck.
    // The decks come as the file system names them, which need not be UTF-8.
    int run(const QList<QByteArray> &decks, const QString &directory);

private:
    // `nextDeck` (null for the last) is opened and converted while this one is exported.
    bool exportDeck(const KDeckLocation &deck, const KDeckLocation *nextDeck, const QString &directory);
    // The deck opened ahead when it is this one, else the deck opened now; null, with the
    // reason, when it cannot be opened.
    std::shared_ptr<KHostDocument> takeDeck(const KDeckLocation &deck, QString *error);
    std::shared_ptr<KHostDocument> openDeck(const KDeckLocation &deck, QString *error);
    void openAhead(const KDeckLocation &deck);
    QString bundledSampleDeck();

    std::unique_ptr<QTemporaryDir> m_pSampleFolder;
    QString m_strAheadPath;
    std::shared_ptr<KHostDocument> m_pAhead;
    QString m_strAheadError;
    // Ctrl-C, SIGTERM and SIGHUP cancel the host's work for as long as the exporter lives.
    std::unique_ptr<KInterruptWatcher> m_pInterrupts;
};
