// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Writes decks part by part, for decks that probe the host: damaged, hostile or huge.
class KDeckPackage
{
public:
    using Parts = QMap<QString, QByteArray>;

    // A package of exactly these parts (deflated).
    static bool write(const QString &path, const Parts &parts);
    // A copy of the deck at `source` in which these parts are replaced or added; a null
    // content removes the part.
    static bool edit(const QString &source, const QString &target, const Parts &parts);
    // Adds the same deflated bytes under every one of `names` to the package at `path`,
    // compressing them once: a small file that inflates to names.size() times the bytes.
    static bool addCopies(const QString &path, const QStringList &names, const QByteArray &content);
    // Compresses every part of the package at `path` with a zip method (libzip's
    // ZIP_CM_* value, such as 12 for bzip2, which LibreOffice does not read).
    static bool recompress(const QString &path, int method);
    // One part of a package, or a null array.
    static QByteArray part(const QString &path, const QString &name);
};
