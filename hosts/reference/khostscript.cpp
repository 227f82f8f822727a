// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostscript.h"

#include "khostmainwindow.h"
#include "kpluginuiprobe.h"
#include "kslidethumbnailview.h"

#include <khostaccount.h>
#include <khostapplication.h>
#include <khostdocument.h>
#include <kpluginlibrary.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextStream>
#include <QTimer>

namespace {

// Runs a script of user steps against the host's window and the plug-in's dialog. load() reads and
// checks the whole text before start() runs anything; then tick() takes one step at a time from
// the event loop, polling at this interval until isReady() holds and carrying the step out with
// act(). Timers rather than a loop drive it, so that steps go on while an earlier one is still
// inside a dialog's own event loop. Use start() only after load() has returned true.
constexpr int PollMs = 50;

// Steps with the number of arguments they take: -1 for the rest of the line, 0 for none.
const QHash<QString, int> &verbs()
{
    // load() also uses the number to split a line, so a new verb needs its entry here besides its
    // branch in act(), and one in isReady() if it has to wait for something.
    static const QHash<QString, int> known{
        {QStringLiteral("open"), -1},       {QStringLiteral("close-deck"), 0}, {QStringLiteral("start"), 1},
        {QStringLiteral("click"), -1},      {QStringLiteral("directory"), -1}, {QStringLiteral("sign-in"), -1},
        {QStringLiteral("sign-out"), 0},    {QStringLiteral("wait"), -1},      {QStringLiteral("timeout"), 1},
        {QStringLiteral("screenshot"), 1},
    };
    return known;
}

QString unquoted(const QString &text)
{
    // The length check keeps a lone quotation mark as it is, where one character would count as
    // both ends. "My deck.pptx" in quotes loses just the outer pair.
    return text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))
               ? text.mid(1, text.size() - 2)
               : text;
}

// Why a step is malformed, or empty when it is fine.
QString checkStep(const QString &verb, const QStringList &arguments)
{
    // Comes first: for an unknown verb the lookup below would give 0, the same as for a verb
    // without arguments.
    if (!verbs().contains(verb))
        return QStringLiteral("unknown step \"%1\"").arg(verb);
    const int wanted = verbs().value(verb);
    if (wanted == 0 && !arguments.isEmpty())
        return QStringLiteral("%1 takes no argument").arg(verb);
    if (wanted != 0 && arguments.isEmpty())
        return QStringLiteral("%1 needs an argument").arg(verb);
    if (wanted == 1 && arguments.size() > 1)
        return QStringLiteral("%1 takes one argument").arg(verb);
    const QString &first = arguments.value(0);
    if (verb == QLatin1String("start") && first != QLatin1String("file-menu") && first != QLatin1String("featured-apps"))
        return QStringLiteral("start from file-menu or featured-apps, not \"%1\"").arg(first);
    // toInt() gives 0 for text that is no whole number, so "abc" and "2.5" are refused just like
    // "0" and "-3".
    if (verb == QLatin1String("timeout") && first.toInt() <= 0)
        return QStringLiteral("timeout needs a number of seconds, not \"%1\"").arg(first);
    // Only plain names can be checked ahead. Whether a #objectName or a quoted text exists is
    // known once the dialog is up, so a misspelt one ends in a timeout.
    if (verb == QLatin1String("click") && !first.startsWith(QLatin1Char('#')) && !first.startsWith(QLatin1Char('"'))
        && !KPluginUiProbe::targetNames().contains(first))
        return QStringLiteral("unknown click target \"%1\" (known: %2, #objectName or \"text\")")
            .arg(first, KPluginUiProbe::targetNames().join(QStringLiteral(", ")));
    if (verb == QLatin1String("wait")) {
        // Only "active" takes a second word: "active *.pptx" passes, "slides now" is refused.
        const QStringList words = first.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString state = words.value(0);
        if (state == QLatin1String("active"))
            return words.size() > 1 ? QString() : QStringLiteral("wait active needs a name pattern");
        if (words.size() > 1 || (state != QLatin1String("slides") && !KPluginUiProbe::stateNames().contains(state)))
            return QStringLiteral("unknown state \"%1\" (known: slides, active PATTERN, %2)")
                .arg(first, KPluginUiProbe::stateNames().join(QStringLiteral(", ")));
    }
    return QString();
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

} // namespace

KHostScript::KHostScript(KHostMainWindow *window, const KPluginLibrary &plugin, const QString &screenshotDir,
                         QObject *parent)
    : QObject(parent)
    , m_pWindow(window)
    , m_plugin(plugin)
    , m_strScreenshotDir(screenshotDir)
{
}

// Stops at the first problem and names it as path:line: reason. The steps before it stay in the
// list.
bool KHostScript::load(const QString &path, QString *errorMessage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errorMessage = QStringLiteral("cannot read the script %1: %2").arg(path, file.errorString());
        return false;
    }
    m_strScriptPath = path;
    m_strScriptDir = QFileInfo(path).absolutePath();
    m_steps.clear();
    int lineNumber = 0;
    while (!file.atEnd()) {
        // Blank lines and comments count too, so that the number matches the one in an editor.
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Step step;
        step.nLine = lineNumber;
        const int space = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        step.strVerb = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space).trimmed();
        // Split at blanks only for verbs that take one argument: "timeout 5 6" gives two and is
        // refused, while "open My deck.pptx" keeps its blank in a single argument.
        if (!rest.isEmpty())
            step.arguments = verbs().value(step.strVerb) == 1 ? rest.split(QRegularExpression(QStringLiteral("\\s+")))
                                                              : QStringList{rest};
        const QString problem = checkStep(step.strVerb, step.arguments);
        if (!problem.isEmpty()) {
            *errorMessage = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(problem);
            return false;
        }
        m_steps.append(step);
    }
    return true;
}

void KHostScript::start()
{
    m_nStep = 0;
    m_bDone = false;
    schedule(0);
}

void KHostScript::schedule(int delayMs)
{
    QTimer::singleShot(delayMs, this, &KHostScript::tick);
}

void KHostScript::tick()
{
    if (m_bDone)
        return;
    // A screenshot lets the events its step queued run before it paints: the next step
    // would run among them, and a click on Close would take the dialog out of the picture.
    if (m_bTakingScreenshot) {
        schedule(PollMs);
        return;
    }
    if (m_nStep >= m_steps.size()) {
        m_bDone = true;
        emit finished(Passed);
        return;
    }
    const Step step = m_steps[m_nStep];
    if (!m_bWaitStarted) {
        // Started at the step's first tick, so the timeout counts for each step on its own and not
        // for the script.
        m_bWaitStarted = true;
        m_waitTimer.start();
    }
    // Asked before the clock, so a step that has become ready still runs even if its time is up.
    // With "timeout 5", a step fails at the first unready tick after more than 5000 ms.
    if (!isReady(step)) {
        if (m_waitTimer.elapsed() > m_nTimeoutSeconds * 1000LL)
            fail(step, QStringLiteral("timed out after %1 s; the dialog shows: %2")
                           .arg(m_nTimeoutSeconds).arg(KPluginUiProbe::describeState()));
        else
            schedule(PollMs);
        return;
    }
    // On to the next step before acting: a click may start the export, which runs the
    // next ticks nested inside it.
    ++m_nStep;
    m_bWaitStarted = false;
    // Queued before act(), because act() may not return until a dialog closes, and this timer is
    // then what lets the steps that use the dialog run.
    schedule(0);
    QString error;
    // fail() sets m_bDone, which makes the tick queued above return without running a further
    // step.
    if (!act(step, &error))
        fail(step, error);
}

// Only looks and changes nothing, since it is asked again at each poll. Verbs other than click,
// directory and wait are ready at once.
bool KHostScript::isReady(const Step &step) const
{
    const QString argument = step.arguments.value(0);
    if (step.strVerb == QLatin1String("click"))
        return KPluginUiProbe::findTarget(argument);
    if (step.strVerb == QLatin1String("directory"))
        return KPluginUiProbe::directoryField();
    if (step.strVerb != QLatin1String("wait"))
        return true;
    if (argument == QLatin1String("slides")) {
        return m_pWindow->thumbnails()->isUpToDate();
    }
    if (argument.startsWith(QLatin1String("active "))) {
        const std::shared_ptr<KHostDocument> active = KHostApplication::instance().activePresentation();
        // Drops the seven characters of "active ". The wildcard has to match the whole name:
        // "deck*" finds "deck2.pptx", "deck" alone does not.
        const QRegularExpression pattern(
            QRegularExpression::wildcardToRegularExpression(argument.mid(7).trimmed()));
        return active && pattern.match(active->name()).hasMatch();
    }
    return KPluginUiProbe::isInState(argument);
}

bool KHostScript::act(const Step &step, QString *errorMessage)
{
    const QString argument = step.arguments.value(0);
    const QString &verb = step.strVerb;
    if (verb == QLatin1String("open"))
        return m_pWindow->openDeck(resolvePath(unquoted(argument)), errorMessage);
    if (verb == QLatin1String("close-deck")) {
        m_pWindow->closeDeck();
    } else if (verb == QLatin1String("start")) {
        // Checked here because the entry points quietly do nothing without a library, and the
        // script would go on as if the dialog were coming.
        if (!m_plugin.isLoaded()) {
            *errorMessage = m_plugin.errorString();
            return false;
        }
        if (argument == QLatin1String("file-menu"))
            m_pWindow->exportFromFileMenu();
        else
            m_pWindow->openFeaturedApps();
    } else if (verb == QLatin1String("click")) {
        // Used without a null check, as is the directory field below: isReady() found it earlier
        // in the same tick, and no events ran in between.
        KPluginUiProbe::click(KPluginUiProbe::findTarget(argument));
    } else if (verb == QLatin1String("directory")) {
        KPluginUiProbe::directoryField()->setText(QDir::toNativeSeparators(resolvePath(unquoted(argument))));
    } else if (verb == QLatin1String("sign-in")) {
        KHostAccount::signIn(argument);
    } else if (verb == QLatin1String("sign-out")) {
        KHostAccount::signOut();
    } else if (verb == QLatin1String("timeout")) {
        // Holds from the next step on, until another timeout step changes it.
        m_nTimeoutSeconds = argument.toInt();
    } else if (verb == QLatin1String("screenshot")) {
        return saveScreenshot(argument, errorMessage);
    } else if (verb == QLatin1String("wait")) {
        // A wait records what it waited for. If the first two are "wait slides" and "wait active
        // *.pptx", the files are 01-slides.png and 02-active.png. Screenshot steps have names of
        // their own and do not advance the counter.
        const QString name = QStringLiteral("%1-%2").arg(++m_nScreenshots, 2, 10, QLatin1Char('0'))
                                 .arg(argument.section(QLatin1Char(' '), 0, 0));
        return saveScreenshot(name, errorMessage);
    }
    return true;
}

bool KHostScript::saveScreenshot(const QString &name, QString *errorMessage)
{
    const QString path = QDir(m_strScreenshotDir).filePath(name + QStringLiteral(".png"));
    // Holds tick() off while the picture is taken, and is put back on either return.
    const QScopedValueRollback<bool> taking(m_bTakingScreenshot, true);
    const QImage shot = KPluginUiProbe::grabWindowArea(m_pWindow);
    // The folder is created on demand; an empty picture counts as a failure, just like a file that
    // cannot be written.
    if (!QDir().mkpath(m_strScreenshotDir) || shot.isNull() || !shot.save(path)) {
        *errorMessage = QStringLiteral("cannot save the screenshot %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

// Ends the run and reports the step as written, such as "demo.txt:7: click #ok: " and the reason.
// m_bDone is set before the signal, so a tick that runs during its handling stops.
void KHostScript::fail(const Step &step, const QString &message)
{
    m_bDone = true;
    err() << "vantile-host: " << m_strScriptPath << ':' << step.nLine << ": " << step.strVerb;
    if (!step.arguments.isEmpty())
        err() << ' ' << step.arguments.join(QLatin1Char(' '));
    err() << ": " << message << '\n';
    err().flush();
    emit finished(Failed);
}

QString KHostScript::resolvePath(const QString &path) const
{
    // Relative to the script's folder, not to the working directory, so a script runs the same
    // from anywhere. An absolute path comes back unchanged.
    return QDir(m_strScriptDir).absoluteFilePath(path);
}
