// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDateTime;

// The name of an exported file: the presentation's name without its last extension,
// "_", the whole seconds since 1970 UTC in decimal and ".pptx".
QString imagePresentationFileName(const QString &presentationName, const QDateTime &now);
// The directory text as it is, the native separator, the file name.
QString imagePresentationPath(const QString &directory, const QString &fileName);
// The n-th name to try when `path` is taken (n from 2 on): "-n" before the extension,
// so Deck_1700000000.pptx becomes Deck_1700000000-2.pptx.
QString alternativeImagePresentationPath(const QString &path, int attempt);
// Whether something has the name `path` already: a file, a folder, or a link, even one
// that leads nowhere.
bool isNameTaken(const QString &path);
