// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vantile-host: the reference host application. It opens presentations, loads the
// plug-in library as a host does and offers its entry points; with --script it drives
// the plug-in's dialog by itself.
#include "khostmainwindow.h"
#include "khostscript.h"
#include "kpluginlibrary.h"

#include <kcommandlinedecks.h>
#include <kcoreapplication.h>
#include <kfilenamebytes.h>
#include <khostapplication.h>
#include <khostsettings.h>
#include <kinterruptwatcher.h>
#include <kqtnotefilter.h>
#include <kstandarddescriptors.h>

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <QTimer>
#include <QtGlobal>

#include <cstring>
#include <memory>

namespace {

enum ExitStatus { Done = 0, Failed = 1, BadUsage = 2 };

bool asksForScript(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--script", 8) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    reserveStandardDescriptors();
    // A script needs no display; one given on purpose (an X server) is used.
    if (asksForScript(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    dropQtSessionNotes();
    KCoreApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("vantile-host"));
    application.setApplicationVersion(application.productVersion());
    QString settingsError;
    if (!KHostSettings::loadFile(KHostSettings::userFilePath(), &settingsError)) {
        QTextStream(stderr) << "vantile-host: " << settingsError << '\n';
        return BadUsage;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "The reference host: opens presentations and offers the vantile plug-in."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption scriptOption(
        QStringLiteral("script"),
        QCoreApplication::translate("main", "Drive the host and the plug-in's dialog by the steps in FILE, then quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption screenshotsOption(
        QStringLiteral("screenshots"),
        QCoreApplication::translate("main", "Folder for the script's screenshots (default: ./screenshots)."),
        QStringLiteral("DIR"), QStringLiteral("screenshots"));
    parser.addOptions({scriptOption, screenshotsOption});
    parser.addPositionalArgument(QStringLiteral("decks"),
                                 QCoreApplication::translate("main", "Presentations to open; the last one is active."),
                                 QStringLiteral("[DECK.pptx...]"));
    parser.process(application);
    QTextStream err(stderr);
    // A factor that would silently become the screen's is refused before any window shows.
    double scale = 0.0;
    QString settingError;
    if (!KHostSettings::number(KHostSettings::ScaleFactor, 0.0, KHostSettings::MinScaleFactor,
                               KHostSettings::MaxScaleFactor, &scale, &settingError)) {
        err << "vantile-host: " << settingError << '\n';
        return BadUsage;
    }

    std::unique_ptr<KHostScript> script;
    KPluginLibrary plugin;

    if (!plugin.load(KPluginLibrary::defaultPath()))
        err << "vantile-host: " << plugin.errorString() << '\n';

    KHostMainWindow window(plugin);
    int status = Done;
    for (const QByteArray &deck : commandLineDecks(parser.positionalArguments(), argc, argv)) {
        QString error;
        if (!window.openDeck(decodeFileName(deck), &error)) {
            err << "vantile-host: " << error << '\n';
            status = Failed;
        }
    }
    if (parser.isSet(scriptOption)) {
        script = std::make_unique<KHostScript>(&window, plugin, QDir::current().absoluteFilePath(parser.value(screenshotsOption)));
        QString error;
        if (!script->load(parser.value(scriptOption), &error)) {
            err << "vantile-host: " << error << '\n';
            return BadUsage;
        }
        QObject::connect(script.get(), &KHostScript::finished, &application, &QCoreApplication::exit);
        QTimer::singleShot(0, script.get(), &KHostScript::start);
    }
    // Ctrl-C, SIGTERM and SIGHUP end the host as quitting does, also while an export waits
    // for a conversion: the conversions end with their converters, and what they keep in
    // the temporary folder goes with them.
    const KInterruptWatcher interrupts([&application] {
        KHostApplication::instance().cancel();
        QMetaObject::invokeMethod(&application, [] { QCoreApplication::exit(Failed); }, Qt::QueuedConnection);
    });
    err.flush();
    window.show();
    const int result = application.exec();
    // A conversion still under way must end before the application object goes.
    KHostApplication::instance().closeAll();
    if (interrupts.isInterrupted()) {
        err << "vantile-host: interrupted\n";
        return Failed;
    }
    return result != Done ? result : status;
}
