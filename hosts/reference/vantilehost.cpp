// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vantile-host: the reference host application. It opens presentations, loads the
// plug-in library as a host does and offers its entry points; with --script it drives
// the plug-in's dialog by itself.
#include "khostmainwindow.h"
#include "khostscript.h"
#include "khosttranslation.h"

#include <kcommandlinedecks.h>
#include <kcoreapplication.h>
#include <kfilenamebytes.h>
#include <khostapplication.h>
#include <khostsettings.h>
#include <kinterruptwatcher.h>
#include <kpluginlibrary.h>
#include <kqtnotefilter.h>
#include <kqttranslation.h>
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

// A script needs no display; one given on purpose (an X server) is used.
void drawOffscreenForAScript(int argc, char **argv)
{
    if (asksForScript(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

struct KHostCommandLine
{
    QCommandLineOption script;
    QCommandLineOption screenshots;
};

// Reads the command line into parser; --help, --version and unknown options end the host here.
KHostCommandLine readCommandLine(QCommandLineParser &parser, const QCoreApplication &application)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "The reference host: opens presentations and offers the vantile plug-in."));
    parser.addHelpOption();
    parser.addVersionOption();
    KHostCommandLine options{
        QCommandLineOption(QStringLiteral("script"),
                           QCoreApplication::translate(
                               "main", "Drive the host and the plug-in's dialog by the steps in FILE, then quit."),
                           QStringLiteral("FILE")),
        QCommandLineOption(
            QStringLiteral("screenshots"),
            QCoreApplication::translate("main", "Folder for the script's screenshots (default: ./screenshots)."),
            QStringLiteral("DIR"), QStringLiteral("screenshots")),
    };
    parser.addOptions({options.script, options.screenshots});
    parser.addPositionalArgument(QStringLiteral("decks"),
                                 QCoreApplication::translate("main", "Presentations to open; the last one is active."),
                                 QStringLiteral("[DECK.pptx...]"));
    parser.process(application);
    return options;
}

// A factor that would silently become the screen's is refused before any window shows.
bool checkScaleFactor(QTextStream &err)
{
    double scale = 0.0;
    QString settingError;
    if (KHostSettings::number(KHostSettings::ScaleFactor, 0.0, KHostSettings::MinScaleFactor,
                              KHostSettings::MaxScaleFactor, &scale, &settingError))
        return true;
    err << "vantile-host: " << settingError << '\n';
    return false;
}

// Opens every deck, the last one active; Failed when one of them could not be opened.
int openDecks(KHostMainWindow &window, const QList<QByteArray> &decks, QTextStream &err)
{
    int status = Done;
    for (const QByteArray &deck : decks) {
        QString error;
        if (!window.openDeck(decodeFileName(deck), &error)) {
            err << "vantile-host: " << error << '\n';
            status = Failed;
        }
    }
    return status;
}

// The script of the command line, started once the event loop runs; null when it cannot be read.
std::unique_ptr<KHostScript> startScript(KHostMainWindow &window, KPluginLibrary &plugin, const QString &scriptPath,
                                         const QString &screenshotFolder, QTextStream &err)
{
    auto script = std::make_unique<KHostScript>(&window, plugin, QDir::current().absoluteFilePath(screenshotFolder));
    QString error;
    if (!script->load(scriptPath, &error)) {
        err << "vantile-host: " << error << '\n';
        return nullptr;
    }
    QObject::connect(script.get(), &KHostScript::finished, qApp, &QCoreApplication::exit);
    QTimer::singleShot(0, script.get(), &KHostScript::start);
    return script;
}

} // namespace

int main(int argc, char **argv)
{
    reserveStandardDescriptors();
    drawOffscreenForAScript(argc, argv);
    dropQtSessionNotes();
    KCoreApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("vantile-host"));
    application.setApplicationVersion(application.productVersion());
    QString settingsError;
    if (!KHostSettings::loadFile(KHostSettings::userFilePath(), &settingsError)) {
        QTextStream(stderr) << "vantile-host: " << settingsError << '\n';
        return BadUsage;
    }
    const KHostTranslation translation;
    const KQtTranslation qtTranslation;
    QCommandLineParser parser;
    const KHostCommandLine options = readCommandLine(parser, application);
    QTextStream err(stderr);
    if (!checkScaleFactor(err))
        return BadUsage;

    KPluginLibrary plugin;
    if (!plugin.load(KPluginLibrary::defaultPath()))
        err << "vantile-host: " << plugin.errorString() << '\n';
    KHostMainWindow window(plugin);
    const int status = openDecks(window, commandLineDecks(parser.positionalArguments(), argc, argv), err);
    std::unique_ptr<KHostScript> script;
    if (parser.isSet(options.script)) {
        script = startScript(window, plugin, parser.value(options.script), parser.value(options.screenshots), err);
        if (!script)
            return BadUsage;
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
