// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Prepares the copy of a deck that the converter gets. Every relationship that leads out
// of the package (a picture at a web address, a linked file, any target with a scheme) is
// pointed at a part that does not exist, so that converting an untrusted deck neither
// reaches the network nor draws files from the disk into the pictures; what it named
// is left out of the slide. Relationships to parts the package does not have, and
// characters XML does not allow, go, as LibreOffice aborts on some of them. The rest of
// the deck stays unchanged.
class KDeckSanitizer
{
public:
    // Rewrites the package at copyPath in place, reading within the host's bounds for a
    // deck; false, with the reason as a sentence fragment, if it cannot be read or
    // written, or isCancelled said so ("cancelled").
    static bool prepareForConverter(const QString &copyPath, const std::function<bool()> &isCancelled, QString *reason);
    // The XML parts of the prepared copy that still do not parse, which LibreOffice may
    // refuse the whole deck for: named when it did.
    static QStringList partsThatDoNotParse(const QString &copyPath);
    // The target as written in the deck, read back from an address the converter made of
    // a replaced one (such as a link in its PDF); empty for any other address. The
    // replacement names the old target in hexadecimal digits only, which lead nowhere.
    static QString removedTarget(const QString &address);
};
