// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostoptions.h"

#include "kpluginlibrary.h"

#include <kclouddisk.h>
#include <kcoreapplication.h>
#include <khostsettings.h>
#include <klitestyle.h>
#include <kpictureresolution.h>
#include <krti18n.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Builds the rich text that the main window shows in its About box: a heading with the version, a
// table of the settings in effect, and the plug-in's error if it is not loaded. hostOptionsText
// reads the settings afresh on each call and keeps no state. Its table is made of row() calls,
// which escape both cells, so names and values are passed in as plain text. label() translates the
// fixed wording, and slidePictures() condenses three settings into one cell.
QString row(const QString &name, const QString &value)
{
    return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(name.toHtmlEscaped(), value.toHtmlEscaped());
}

QString label(const char *text)
{
    return QCoreApplication::translate("KHostOptions", text);
}

// How slide pictures are drawn and stored, such as "144 dpi, at most 16 megapixels;
// photographs as JPEG". Values out of range are shown as set; exporting names them.
QString slidePictures()
{
    // Read as text and not as a number, so that a value which is no valid density still appears as
    // the user wrote it. The default stands in when nothing is set.
    const QString dpi = KHostSettings::value(KHostSettings::PictureDpi, KPictureResolution::DefaultDpi).toString().trimmed();
    const QString density = KPictureResolution::isScreenSetting(dpi)
                                ? label("the screen's density")
                                : label("%1 dpi").arg(dpi);
    const QString budget = KHostSettings::value(KHostSettings::PictureMegapixels, KPictureResolution::DefaultMegapixels)
                               .toString()
                               .trimmed();
    bool bLossless = false;
    QString unreadable;
    // flag() returns false for a value it cannot read as yes or no; the setting is then shown as
    // written. bLossless is used just when the reading worked.
    const QString storage = !KHostSettings::flag(KHostSettings::LosslessPictures, false, &bLossless, &unreadable)
                                ? KHostSettings::value(KHostSettings::LosslessPictures).toString()
                                : bLossless ? label("PNG only")
                                            : label("photographs as JPEG");
    // All three texts go in with one arg() call, so a "%2" inside a setting is shown as it is and
    // not taken for a placeholder.
    return label("%1, at most %2 megapixels; %3").arg(density, budget, storage);
}

} // namespace

QString hostOptionsText(const KPluginLibrary &plugin)
{
    const QString settingsFile = KHostSettings::userFilePath();
    const QString user = KHostSettings::value(KHostSettings::SignedInUser).toString().trimmed();
    const QString events = KHostSettings::value(KHostSettings::EventsFile).toString();
    // The version is left empty when the application object is not a KCoreApplication.
    QString text = QStringLiteral("<p><b>vantile-host %1</b></p>")
                       .arg(qobject_cast<KCoreApplication *>(QCoreApplication::instance())
                                ? static_cast<KCoreApplication *>(QCoreApplication::instance())->productVersion()
                                : QString());
    text += QStringLiteral("<table>");
    // The path is listed even if the file does not exist, marked "(none)", so the reader still
    // learns where it is looked for.
    text += row(label("Settings file"), QDir::toNativeSeparators(settingsFile)
                                         + (QFileInfo::exists(settingsFile) ? QString() : label(" (none)")));
    // A plug-in without a path of its own is listed under the default one, so the row is filled
    // even when loading failed.
    text += row(label("Plug-in library"), QDir::toNativeSeparators(plugin.path().isEmpty() ? KPluginLibrary::defaultPath()
                                                                                         : plugin.path()));
    text += row(label("Cloud disk folder"), QDir::toNativeSeparators(KCloudDisk().root()));
    text += row(label("Events file"), events.isEmpty() ? label("(events kept in memory only)") : QDir::toNativeSeparators(events));
    text += row(label("Scale factor"), QString::number(KLiteStyle::dpiScale()));
    text += row(label("User"), user.isEmpty() ? label("(signed out)") : user);
    text += row(label("Language"), krt::i18n::language(krt::i18n::LangFull, true));
    text += row(label("Slide pictures"), slidePictures());
    text += row(label("LibreOffice program"), KHostSettings::value(KHostSettings::SofficeProgram, QStringLiteral("soffice")).toString());
    text += QStringLiteral("</table>");
    // Stands below the table, since the row above names the library but not why it failed to load.
    if (!plugin.isLoaded())
        text += QStringLiteral("<p>%1</p>").arg(plugin.errorString().toHtmlEscaped());
    return text;
}
