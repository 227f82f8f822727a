// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>

class QWidget;

// The directory chooser of the export dialog: the standard one, unless a test has put
// its own in place. An empty answer means the user cancelled.
using KDirectoryChooser = std::function<QString(QWidget *parent, const QString &caption,
                                                const QString &startDir, QFileDialog::Options options)>;

QString chooseExistingDirectory(QWidget *parent, const QString &caption, const QString &startDir,
                                QFileDialog::Options options);
// An empty chooser puts the standard one back.
void setDirectoryChooser(const KDirectoryChooser &chooser);
