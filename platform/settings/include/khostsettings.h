// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

// The reference host's options, all in one place. A key set explicitly by the host or a
// test wins; then comes the environment variable VANTILE_<KEY in upper case>, then the
// settings file the host program loaded (loadFile); an unset key yields the caller's fallback.
namespace KHostSettings {

// Program started to convert decks for rendering, and how long it may take.
inline constexpr const char SofficeProgram[] = "soffice";
inline constexpr const char SofficeTimeoutSeconds[] = "soffice_timeout";
// Display scaling factor of the UI support library (a real number, 1 = 96 dpi).
inline constexpr const char ScaleFactor[] = "scale_factor";
// The host's user-interface language, such as zh_CN.
inline constexpr const char UiLanguage[] = "ui_language";
// The signed-in user of the host's account; empty means signed out.
inline constexpr const char SignedInUser[] = "user";
// Folder that holds the local cloud disk.
inline constexpr const char CloudDiskDir[] = "cloud_disk_dir";
// File that the event collector appends its JSON lines to.
inline constexpr const char EventsFile[] = "events_file";
// The plug-in library the host application loads; empty means libvantile.so beside it.
inline constexpr const char PluginLibrary[] = "plugin_library";

QVariant value(const char *key, const QVariant &fallback = QVariant());
void setValue(const char *key, const QVariant &value);
// Forgets an explicit value, so the environment, the file or the fallback applies again.
void reset(const char *key);

// The settings file of the host programs: vantile-host.conf in the user's configuration folder.
QString userFilePath();
// Takes the keys of an INI file (QSettings) as the file layer, replacing an earlier one;
// a missing file leaves the layer empty. Call it before any other thread reads settings.
void loadFile(const QString &path);

} // namespace KHostSettings
