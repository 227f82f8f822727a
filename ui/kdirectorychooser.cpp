// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdirectorychooser.h"

namespace {

// Sends a folder question to the chooser held here, or to Qt's own dialog while that one is empty,
// as it is at the start. One chooser serves the whole program.
KDirectoryChooser &replacement()
{
    static KDirectoryChooser chooser;
    return chooser;
}

} // namespace

QString chooseExistingDirectory(QWidget *parent, const QString &caption, const QString &startDir,
                                QFileDialog::Options options)
{
    if (replacement())
        return replacement()(parent, caption, startDir, options);
    return QFileDialog::getExistingDirectory(parent, caption, startDir, options);
}

void setDirectoryChooser(const KDirectoryChooser &chooser)
{
    replacement() = chooser;
}
