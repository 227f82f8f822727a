// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <functional>

// What the host process and its tests tell the file-manager access.
namespace KFileManagerHost {
// `request` names the call ("org.freedesktop.FileManager1.ShowItems" or "xdg-open"),
// `arguments` are what it would be given; the answer is whether the call showed it.
using Recorder = std::function<bool(const QString &request, const QStringList &arguments)>;
// Hands every request to `recorder` instead of making it, as if the file manager were
// (or were not) on the session bus; an empty recorder makes requests real again.
void setRecorder(Recorder recorder, bool fileManagerOnBus);
}
