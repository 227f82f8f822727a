// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcommandlinedecks.h"

#include <QFile>

QList<QByteArray> commandLineDecks(const QStringList &decks, int argc, char **argv)
{
    QList<QByteArray> names;
    int next = 1;
    for (const QString &deck : decks) {
        QByteArray name = QFile::encodeName(deck);
        // The search resumes behind the last match, so two names that decode to the same text each
        // take their own argument; without a match the re-encoded text stands.
        for (int i = next; i < argc; ++i) {
            if (QFile::decodeName(argv[i]) == deck) {
                name = argv[i];
                next = i + 1;
                break;
            }
        }
        names.append(name);
    }
    return names;
}
