// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vantile-export: exports decks to picture-only presentations in the reference host,
// with the plug-in's own builder.
#include "kbatchexporter.h"
#include "kcommandlinedecks.h"
#include "kqtnotefilter.h"
#include "kstandarddescriptors.h"

#include <kcoreapplication.h>
#include <khostsettings.h>
#include <kpdfsliderenderer.h>
#include <kpictureresolution.h>

#include <QCommandLineParser>
#include <QLoggingCategory>
#include <QTextStream>
#include <QtGlobal>

// Takes one batch run from process start to exit status. The environment is prepared before the
// application object exists; then the command line is parsed and checked, the user's settings file
// is loaded, and the options given are laid over it in KHostSettings. Only after that does the
// converter start and the exporter receive the decks. Every earlier return leaves before the
// converter is started, with BadUsage for a refused command line or settings file and AllExported
// for help and version.
int main(int argc, char **argv)
{
    reserveStandardDescriptors();
    // Batch runs happen on machines without a display as well.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    dropQtSessionNotes();
    // QT_QPA_PLATFORM is read while Qt's GUI application object is constructed, so the choice made
    // above has to be in the environment before this line.
    KCoreApplication application(argc, argv);
    KCoreApplication::setApplicationName(QStringLiteral("vantile-export"));
    KCoreApplication::setApplicationVersion(QStringLiteral(VANTILE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Exports each deck (the bundled sample deck when none is given) to a new presentation\n"
                       "whose slides are pictures, named <deck>_<seconds>.pptx, in DIR or beside the deck."));
    // This only registers the option. Because parse() is used below rather than process(), nothing
    // acts on help or version until the isSet() checks further down.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The third argument makes the option take a value. The options built without one (lossless,
    // no-links, no-text) are plain switches.
    const QCommandLineOption dir(QStringLiteral("dir"), QStringLiteral("Write the exports into DIR."),
                                 QStringLiteral("DIR"));
    parser.addOption(dir);
    const QCommandLineOption lossless(QStringLiteral("lossless"),
                                      QStringLiteral("Store every slide picture as PNG, photographs too."));
    parser.addOption(lossless);
    const QCommandLineOption noLinks(QStringLiteral("no-links"),
                                     QStringLiteral("Leave out the decks' links and navigation buttons."));
    parser.addOption(noLinks);
    const QCommandLineOption noText(QStringLiteral("no-text"),
                                    QStringLiteral("Leave out the slides' titles and words that screen readers and "
                                                   "search find, keeping nothing but pictures."));
    parser.addOption(noText);
    // The value stays text all the way into the settings, since it may be the word "screen" as
    // well as a number.
    const QCommandLineOption dpi(
        QStringLiteral("dpi"),
        QStringLiteral("Draw the slide pictures at N dots per inch (%1 to %2; %3 unless the settings say "
                       "otherwise), or at the screen's density with \"screen\".")
            .arg(KPictureResolution::MinDpi)
            .arg(KPictureResolution::MaxDpi)
            .arg(KPictureResolution::DefaultDpi),
        QStringLiteral("N|screen"));
    parser.addOption(dpi);
    parser.addPositionalArgument(QStringLiteral("decks"), QStringLiteral("The .pptx files to export."),
                                 QStringLiteral("[DECK.pptx ...]"));
    // process() would end bad usage with status 1; the exporter keeps 1 for failed decks.
    if (!parser.parse(application.arguments())) {
        // parse() fails on an unknown option or one that lacks its value, such as a closing --dpi
        // with nothing after it, and errorText() says which.
        QTextStream(stderr) << "vantile-export: " << parser.errorText() << "\nTry 'vantile-export --help'.\n";
        return KBatchExporter::BadUsage;
    }
    // An empty folder name would silently mean "beside each deck".
    if (parser.isSet(dir) && parser.value(dir).isEmpty()) {
        QTextStream(stderr) << "vantile-export: --dir needs a folder, not an empty name\nTry 'vantile-export --help'.\n";
        return KBatchExporter::BadUsage;
    }
    // The value is judged only when --dpi was given, since an absent option yields an empty
    // string. Whatever passes here is stored unchanged below.
    if (parser.isSet(dpi) && !KPictureResolution::isDpiSetting(parser.value(dpi))) {
        QTextStream(stderr) << "vantile-export: --dpi needs screen or a whole number from " << KPictureResolution::MinDpi
                            << " to " << KPictureResolution::MaxDpi << ", not \"" << parser.value(dpi)
                            << "\"\nTry 'vantile-export --help'.\n";
        return KBatchExporter::BadUsage;
    }
    // Help is answered after the checks above, so --help together with --dir "" still ends with
    // BadUsage.
    if (parser.isSet(help)) {
        QTextStream(stdout) << parser.helpText();
        return KBatchExporter::AllExported;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << "vantile-export " << KCoreApplication::applicationVersion() << '\n';
        return KBatchExporter::AllExported;
    }

    QString settingsError;
    // The file has to be loaded before the options are applied, so that the command line has the
    // last word. A load that fails ends the run before any deck is handed to the exporter.
    if (!KHostSettings::loadFile(KHostSettings::userFilePath(), &settingsError)) {
        QTextStream(stderr) << "vantile-export: " << settingsError << '\n';
        return KBatchExporter::BadUsage;
    }
    // A setting is written only when its option is present; otherwise the value from the settings
    // stands. Without --no-links, for instance, KeepLinks is left as it was loaded.
    if (parser.isSet(lossless))
        KHostSettings::setValue(KHostSettings::LosslessPictures, true);
    if (parser.isSet(dpi))
        KHostSettings::setValue(KHostSettings::PictureDpi, parser.value(dpi));
    if (parser.isSet(noLinks))
        KHostSettings::setValue(KHostSettings::KeepLinks, false);
    if (parser.isSet(noText))
        KHostSettings::setValue(KHostSettings::KeepText, false);
    // LibreOffice starts while the first deck is read and copied, as the host starts it
    // when a deck opens, rather than when the first deck asks for its conversion.
    KPdfSlideRenderer::startConverterInBackground();
    // Failures reach the user once, in the exporter's own report, not once per slide.
    QLoggingCategory::setFilterRules(QStringLiteral(
        "vantile.host.warning=false\nvantile.pptx.warning=false\nvantile.render.warning=false\nvantile.files.warning=false"));
    // The raw argv goes along with the parsed names because a QString cannot hold a name that is
    // not valid UTF-8 byte for byte. Without --dir the folder value is empty, which means beside
    // each deck. The exporter's result becomes the exit status.
    return KBatchExporter().run(commandLineDecks(parser.positionalArguments(), argc, argv), parser.value(dir));
}
