// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputfilename.h"

#include <hostaccessors.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

// Builds the exported deck's name from presentation name and time, joins it to a folder, and
// derives numbered names for when that path is taken.
QString imagePresentationFileName(const QString &presentationName, const QDateTime &now)
{
    // 64-bit on purpose: a 32-bit count turns negative on 19 January 2038.
    const qint64 seconds = now.toSecsSinceEpoch();
    return stripExtension(presentationName) + QLatin1Char('_') + QString::number(seconds)
           + QStringLiteral(".pptx");
}

QString imagePresentationPath(const QString &directory, const QString &fileName)
{
    // No check for a separator already at the directory's end: "C:\" would give two in a row.
    return directory + QDir::toNativeSeparators(QDir::separator()) + fileName;
}

QString alternativeImagePresentationPath(const QString &path, int attempt)
{
    // A dot counts as the extension's only behind the last separator of either kind:
    // "my.decks/Deck" with attempt 2 becomes "my.decks/Deck-2".
    const int separator = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int end = dot > separator ? dot : path.size();
    return path.left(end) + QLatin1Char('-') + QString::number(attempt) + path.mid(end);
}

bool isNameTaken(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}
