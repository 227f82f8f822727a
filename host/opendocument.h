// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// Asks the host to open `filePath` as its active presentation. False when the host
// offers no document-open interface; otherwise true, whether or not the file opened,
// because the host reports its own failures.
bool openDocumentInHost(const QString &filePath);
