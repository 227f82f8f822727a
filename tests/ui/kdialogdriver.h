// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kvantiledlg.h>

#include <QPointer>
#include <QStringList>

class QAbstractButton;

// Drives the export dialog as a user would, for the tests of its pages and its export.
namespace KDialogDriver {

// A new dialog over the active presentation, shown; null if it never appeared.
QPointer<KVantileDlg> open();
// Deletes every export dialog still open, puts the standard directory chooser back and
// forgets the folder last chosen.
void closeAll();

QAbstractButton *button(KVantileDlg *dialog, const char *objectName);
// Clicks a button of the dialog by its object name; false if there is none.
bool click(KVantileDlg *dialog, const char *objectName);
// Picks `folder` through the directory button, the chooser answering `folder`.
bool chooseDirectory(KVantileDlg *dialog, const QString &folder);
// Exports into `folder`, with or without the cloud backup, by clicking start.
bool exportInto(KVantileDlg *dialog, const QString &folder, bool backUp);
int currentPage(KVantileDlg *dialog);

// A test's _data rows "language" and "scale": each interface language at each scale the
// host offers.
void addLanguageAndScaleRows();

// Names of the files and folders directly in `folder`, sorted.
QStringList entries(const QString &folder);

} // namespace KDialogDriver
