// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's file manager, for systems without Explorer to start.

#include <functional>

class QString;

// Shows `filePath` selected in the file manager, or opens its folder where the file
// manager cannot select items. Returns at once; `shown` is called once, from the event
// loop or at once, with whether a file manager took the request.
__attribute__((visibility("default"))) void showFileInFileManager(const QString &filePath,
                                                                  const std::function<void(bool shown)> &shown);
// Opens `folder` in the file manager; `shown` is told as above.
__attribute__((visibility("default"))) void openFolderInFileManager(const QString &folder,
                                                                    const std::function<void(bool shown)> &shown);
