// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's file manager, for systems without Explorer to start.

class QString;

// Shows `filePath` selected in the file manager, or opens its folder where the file
// manager cannot select items. Returns at once; failures are not reported.
__attribute__((visibility("default"))) void showFileInFileManager(const QString &filePath);
