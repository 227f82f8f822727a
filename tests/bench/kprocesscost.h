// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// What one run of a program cost.
struct KProcessCost
{
    double dSeconds = -1; // negative when the program failed
    double dPeakMiB = -1; // of the process itself, not of the programs it starts
};

// Runs a program to its end, its output discarded: its wall time and its own peak
// resident size, read while it runs (the kernel's figure at exit would include the
// LibreOffice it starts).
KProcessCost measureOnce(const QStringList &command);
// The better of two runs, so that a cold disk cache does not decide a comparison.
KProcessCost measure(const QStringList &command);
