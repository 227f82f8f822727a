// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// The decks as the command line named them, as bytes. Qt decodes arguments into text,
// which loses the bytes of a name that is not UTF-8; such a name is taken from argv
// itself, the argument that decodes to the same text, in order.
QList<QByteArray> commandLineDecks(const QStringList &decks, int argc, char **argv);
