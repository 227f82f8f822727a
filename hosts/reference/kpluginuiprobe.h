// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

// Finds the plug-in's windows and controls the way a user sees them: by class, object
// name and visible text, never through the plug-in's code. The script driver reads the
// dialog's state and clicks through it.
namespace KPluginUiProbe {

// The states a script can wait for.
QStringList stateNames();
// The newest visible export dialog, or null.
QWidget *dialog();
// Whether the plug-in's windows are in the named state (one of stateNames()).
bool isInState(const QString &state);
// What the dialog shows now, for messages: "home", "overlay", "closed", ...
QString describeState();

// The control a click target names: an alias such as "start" or "cancel" (see
// targetNames()), "#objectName", or a visible text in double quotes. Only visible,
// enabled controls of the plug-in's windows count; null if there is none.
QWidget *findTarget(const QString &target);
// The export directory field of the dialog's home page, or null.
QLineEdit *directoryField();
QStringList targetNames();
// Clicks the control as a user would: a button is clicked, a link in a label activated.
void click(QWidget *control);

// What the screen shows over the window's frame: the window with the plug-in's windows
// above it.
QImage grabWindowArea(QWidget *window);

} // namespace KPluginUiProbe
