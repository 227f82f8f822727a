// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>

// A converter process that can be stopped together with everything it started: the
// soffice launcher runs the real office process as its child, which would outlive a
// kill of the launcher alone and keep working in a folder about to be removed.
class KConverterProcess : public QProcess
{
public:
    // Kills the process and its descendants, then reaps it.
    void killAll();

protected:
    void setupChildProcess() override;
};
