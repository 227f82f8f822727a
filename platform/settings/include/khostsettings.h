// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

// The reference host's options, all in one place. A key set explicitly by the host or a
// test wins; then comes the environment variable VANTILE_<KEY in upper case>, then the
// settings file the host program loaded (loadFile); an unset key yields the caller's fallback.
// Any thread may read and set them.
namespace KHostSettings {

// Program started to convert decks for rendering, how long it may take, and how much
// memory (address space, in MB) it may take.
inline constexpr const char SofficeProgram[] = "soffice";
inline constexpr const char SofficeTimeoutSeconds[] = "soffice_timeout";
inline constexpr const char SofficeMemoryLimitMb[] = "soffice_memory_mb";
// Bounds on reading one deck: the bytes its parts may inflate to (in MB) and its slides.
inline constexpr const char DeckReadLimitMb[] = "deck_read_mb";
inline constexpr const char DeckSlideLimit[] = "deck_slides";
// Display scaling factor of the UI support library (a real number, 1 = 96 dpi), and the
// factors it may be.
inline constexpr const char ScaleFactor[] = "scale_factor";
inline constexpr double MinScaleFactor = 0.25;
inline constexpr double MaxScaleFactor = 8;
// The host's user-interface language, such as zh_CN.
inline constexpr const char UiLanguage[] = "ui_language";
// The signed-in user of the host's account; empty means signed out.
inline constexpr const char SignedInUser[] = "user";
// Folder that holds the local cloud disk.
inline constexpr const char CloudDiskDir[] = "cloud_disk_dir";
// File that the event collector appends its JSON lines to.
inline constexpr const char EventsFile[] = "events_file";
// True keeps every slide picture of a saved deck as the lossless PNG it arrived as,
// instead of storing photographs as JPEG.
inline constexpr const char LosslessPictures[] = "lossless_pictures";
// Pixel density of the slide pictures the host draws for the plug-in: a whole number of
// dots per inch, or "screen" for the plug-in's own scale (96 / scale). A picture is drawn
// at a lower density where it would otherwise exceed picture_megapixels.
inline constexpr const char PictureDpi[] = "picture_dpi";
inline constexpr const char PictureMegapixels[] = "picture_megapixels";
// Whether a saved picture deck keeps the source's links as invisible click areas, and its
// document properties (title, subject, author, keywords, category, language).
inline constexpr const char KeepLinks[] = "keep_links";
inline constexpr const char KeepProperties[] = "keep_properties";
// Whether a saved picture deck keeps what readers and search find: each slide's title and
// words on an invisible area over its picture, and each link area's words.
inline constexpr const char KeepText[] = "keep_text";
// The plug-in library the host application loads; empty means libvantile.so beside it.
inline constexpr const char PluginLibrary[] = "plugin_library";

QVariant value(const char *key, const QVariant &fallback = QVariant());
// A whole number from minimum to maximum, or the fallback when the key is unset. False,
// with an error naming the key and the range, for anything else: a key that steers a
// limit must never fall back silently.
bool integer(const char *key, qint64 fallback, qint64 minimum, qint64 maximum, qint64 *result, QString *error);
// The same for a number that need not be whole.
bool number(const char *key, double fallback, double minimum, double maximum, double *result, QString *error);
// The same for a yes-or-no option: true, yes, on or 1, and false, no, off or 0, in any case.
bool flag(const char *key, bool fallback, bool *result, QString *error);
// What the error of an option that holds something else than it may says, such as: the
// host option picture_dpi (VANTILE_PICTURE_DPI) must be <expected>, not "x".
QString invalidValue(const char *key, const QString &expected);
void setValue(const char *key, const QVariant &value);
// Forgets an explicit value, so the environment, the file or the fallback applies again.
void reset(const char *key);

// The settings file of the host programs: vantile-host.conf in the user's configuration folder.
QString userFilePath();
// Takes the keys of an INI file (QSettings) as the file layer, replacing an earlier one;
// a missing file leaves the layer empty. A file that is not a regular one, or larger than
// MaxFileBytes, is refused before it is read (a FIFO would block the start, 100 MB
// would take seconds and gigabytes): false, the layer empty, with the reason naming it.
inline constexpr qint64 MaxFileBytes = 1024 * 1024;
bool loadFile(const QString &path, QString *error = nullptr);

} // namespace KHostSettings
