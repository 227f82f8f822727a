// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kexportfolder.h"

#include <QHash>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What the export dialog's pages build from and share.
namespace KDialogParts {

using Params = QHash<QString, QString>;

// Marks the button that Enter presses on its page.
constexpr char PageDefaultProperty[] = "pageDefault";

double nowMs();
QLabel *newLabel(const QString &text, const QString &styleSheet, QWidget *parent);
// The start button and the result pages' buttons, each its page's default.
QPushButton *newPrimaryButton(const QString &text, const QString &objectName, QWidget *parent);
// The icon, title and presentation name that head both result pages; returns the name.
QLabel *addResultHead(QVBoxLayout *layout, const QString &iconName, QLabel *title);
// The host's words as the end of one of the dialog's sentences: no closing full stop.
QString asClauseEnd(const QString &hostText);
// What the user reads when the host drew no slide for the home page's preview.
QString slidesNotDrawnText(const QString &hostReason);
// What the user reads when a folder cannot take the export, and what to do.
QString folderProblemText(KFolderProblem problem, const QString &folder);

} // namespace KDialogParts
