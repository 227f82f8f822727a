// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QVector>

class KHostMainWindow;
class KPluginLibrary;

// A headless driver of the host and its plug-in, for demos and tests. A script is a text
// file of steps, one per line ("#" starts a comment):
//   open DECK               open a deck (relative to the script's folder)
//   close-deck              close the active deck
//   start file-menu|featured-apps   call the plug-in's entry point
//   click TARGET            click a control (see KPluginUiProbe::findTarget)
//   directory PATH          put a folder into the dialog's export directory field
//   sign-in USER | sign-out
//   wait STATE              wait for a state of the dialog (KPluginUiProbe::stateNames),
//                           "slides" (every thumbnail in view drawn) or "active PATTERN" (the
//                           active deck's name matches the wildcard)
//   timeout SECONDS         how long later waits may take (default 60)
//   screenshot NAME         save NAME.png of the host window with the plug-in's windows
// Every state a wait reaches is saved as a screenshot too (NN-STATE.png). Steps run one
// per turn of the event loop, also while the plug-in's export runs nested inside a click.
class KHostScript : public QObject
{
    Q_OBJECT
public:
    enum ExitStatus { Passed = 0, Failed = 1, BadScript = 2 };

    KHostScript(KHostMainWindow *window, const KPluginLibrary &plugin, const QString &screenshotDir,
                QObject *parent = nullptr);

    // Reads and checks the whole script; false, with a message naming the line, if a step
    // is unknown or malformed.
    bool load(const QString &path, QString *errorMessage);
    void start();

signals:
    // The script ended: Passed, or Failed after a message on stderr.
    void finished(int status);

private:
    struct Step
    {
        int nLine = 0;
        QString strVerb;
        QStringList arguments;
    };

    void tick();
    void schedule(int delayMs);
    // Whether the step can run: its state is reached, the control it clicks is there.
    bool isReady(const Step &step) const;
    // Runs the step; false, with a message, if it cannot.
    bool act(const Step &step, QString *errorMessage);
    bool saveScreenshot(const QString &name, QString *errorMessage);
    void fail(const Step &step, const QString &message);
    QString resolvePath(const QString &path) const;

    KHostMainWindow *m_pWindow;
    const KPluginLibrary &m_plugin;
    QString m_strScreenshotDir;
    QString m_strScriptPath;
    QString m_strScriptDir;
    QVector<Step> m_steps;
    int m_nStep = 0;
    int m_nTimeoutSeconds = 60;
    int m_nScreenshots = 0;
    bool m_bWaitStarted = false;
    bool m_bTakingScreenshot = false;
    bool m_bDone = false;
    QElapsedTimer m_waitTimer;
};
