// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class KInterruptWatcher;
class QTemporaryDir;

// Opens each deck in the host, exports it next to itself (or into one folder) and
// reports progress, the result and the time taken.
class KBatchExporter
{
public:
    enum ExitStatus { AllExported = 0, SomeFailed = 1, BadUsage = 2 };

    KBatchExporter();
    ~KBatchExporter();
    // No deck means the bundled sample deck, exported into the current folder when no
    // directory is given; otherwise each export goes into `directory` or beside its deck.
    int run(const QStringList &decks, const QString &directory);

private:
    bool exportDeck(const QString &deckPath, const QString &directory);
    QString bundledSampleDeck();

    std::unique_ptr<QTemporaryDir> m_pSampleFolder;
    // Ctrl-C, SIGTERM and SIGHUP cancel the host's work for as long as the exporter lives.
    std::unique_ptr<KInterruptWatcher> m_pInterrupts;
};
