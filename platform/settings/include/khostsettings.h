// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

// The reference host's options, all in one place. Each key is read from the
// environment variable VANTILE_<KEY in upper case> unless the host or a test has set
// it explicitly; an unset key yields the caller's fallback.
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

QVariant value(const char *key, const QVariant &fallback = QVariant());
void setValue(const char *key, const QVariant &value);
// Forgets an explicit value, so the environment or the fallback applies again.
void reset(const char *key);

} // namespace KHostSettings
