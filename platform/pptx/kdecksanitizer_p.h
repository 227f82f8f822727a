// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Makes the copy of a deck that the converter gets. Every relationship that leads out of
// the package (a picture at a web address, a linked file, any target with a scheme) is
// pointed at a part that does not exist, so that converting an untrusted deck neither
// reaches the network nor draws files from the disk into the pictures; what it named
// is left out of the slide, and the rest of the deck is copied unchanged.
class KDeckSanitizer
{
public:
    // False, with the reason as a sentence fragment, if the copy cannot be made.
    static bool writeCopy(const QString &deckPath, const QString &copyPath, QString *reason);
};
