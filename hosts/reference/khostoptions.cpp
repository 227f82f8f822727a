// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostoptions.h"

#include <kclouddisk.h>
#include <kcoreapplication.h>
#include <khostsettings.h>
#include <klitestyle.h>
#include <kpictureresolution.h>
#include <kpluginlibrary.h>
#include <krti18n.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Builds the About box's HTML from the host settings and the plug-in's state, both read at the
// time of the call. Each setting becomes a table row through this function, which escapes name and
// value, so callers pass plain text: escaping beforehand would show the entities. Only the slide
// pictures need more work, as three settings are joined into one phrase.
QString row(const QString &name, const QString &value)
{
    // Padded, so that no label runs into its value.
    return QStringLiteral("<tr><td style=\"padding-right: 12px\">%1</td><td>%2</td></tr>").arg(name.toHtmlEscaped(), value.toHtmlEscaped());
}

// The About box's texts, translated in a context of their own.
class KHostOptions
{
    Q_DECLARE_TR_FUNCTIONS(KHostOptions)
};

// How slide pictures are drawn and stored, such as "144 dpi, at most 16 megapixels;
// photographs as JPEG". Values out of range are shown as set; exporting names them.
QString slidePictures()
{
    // Read as text, not as a number, so that a screen setting and a mistyped value both come
    // through; the second is shown followed by "dpi".
    const QString dpi = KHostSettings::value(KHostSettings::PictureDpi, KPictureResolution::DefaultDpi).toString().trimmed();
    const QString density = KPictureResolution::isScreenSetting(dpi)
                                ? KHostOptions::tr("the screen's density")
                                : KHostOptions::tr("%1 dpi").arg(dpi);
    const QString budget = KHostSettings::value(KHostSettings::PictureMegapixels, KPictureResolution::DefaultMegapixels)
                               .toString()
                               .trimmed();
    bool bLossless = false;
    QString unreadable;
    // When flag() returns false, the setting is shown as it was written instead of as one of the
    // two phrases. With 300, 40 and a lossless flag that is on, the result is "300 dpi, at most 40
    // megapixels; PNG only".
    const QString storage = !KHostSettings::flag(KHostSettings::LosslessPictures, false, &bLossless, &unreadable)
                                ? KHostSettings::value(KHostSettings::LosslessPictures).toString()
                                : bLossless ? KHostOptions::tr("PNG only")
                                            : KHostOptions::tr("photographs as JPEG");
    return KHostOptions::tr("%1, at most %2 megapixels; %3").arg(density, budget, storage);
}

} // namespace

QString hostOptionsText(const KPluginLibrary &plugin)
{
    const QString settingsFile = KHostSettings::userFilePath();
    const QString user = KHostSettings::value(KHostSettings::SignedInUser).toString().trimmed();
    const QString events = KHostSettings::value(KHostSettings::EventsFile).toString();
    // The version comes from the application object and stays empty when that is not a
    // KCoreApplication.
    QString text = QStringLiteral("<p><b>vantile-host %1</b></p>")
                       .arg(qobject_cast<KCoreApplication *>(QCoreApplication::instance())
                                ? static_cast<KCoreApplication *>(QCoreApplication::instance())->productVersion()
                                : QString());
    text += QStringLiteral("<table>");
    // The path is shown even if no file exists there, so that the user learns where to create one.
    text += row(KHostOptions::tr("Settings file"), QDir::toNativeSeparators(settingsFile)
                                         + (QFileInfo::exists(settingsFile) ? QString() : KHostOptions::tr(" (none)")));
    // The path is empty as long as no load was tried; the default path then tells which library
    // would be taken.
    text += row(KHostOptions::tr("Plug-in library"), QDir::toNativeSeparators(plugin.path().isEmpty() ? KPluginLibrary::defaultPath()
                                                                                         : plugin.path()));
    text += row(KHostOptions::tr("Cloud disk folder"), QDir::toNativeSeparators(KCloudDisk().root()));
    text += row(KHostOptions::tr("Events file"), events.isEmpty() ? KHostOptions::tr("(events kept in memory only)") : QDir::toNativeSeparators(events));
    text += row(KHostOptions::tr("Scale factor"), QString::number(KLiteStyle::dpiScale()));
    text += row(KHostOptions::tr("User"), user.isEmpty() ? KHostOptions::tr("(signed out)") : user);
    text += row(KHostOptions::tr("Language"), krt::i18n::language(krt::i18n::LangFull, true));
    text += row(KHostOptions::tr("Slide pictures"), slidePictures());
    // The fallback is a bare program name, without a folder.
    text += row(KHostOptions::tr("LibreOffice program"), KHostSettings::value(KHostSettings::SofficeProgram, QStringLiteral("soffice")).toString());
    text += QStringLiteral("</table>");
    // Follows the table as a paragraph of its own, and so has to escape the error text itself,
    // without row().
    if (!plugin.isLoaded())
        text += QStringLiteral("<p>%1</p>").arg(plugin.errorString().toHtmlEscaped());
    return text;
}
