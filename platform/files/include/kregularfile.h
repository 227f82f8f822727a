// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Opens a file for reading only if it is a regular file: a FIFO, a device or a socket
// given in place of a deck would block the reader forever or never end. Returns the
// open descriptor, which the caller closes, or -1 with the reason as a sentence fragment.
int openRegularFile(const QString &path, QString *reason);
// Copies a regular file to a new file that only its owner may read; false, with the
// system's reason (such as "No space left on device"), leaving no part of the copy.
// betweenBlocks, when given, is called after each block written (where tests hold a copy
// half-way).
bool copyRegularFile(const QString &from, const QString &to, QString *reason,
                     const std::function<void()> &betweenBlocks = {});
