// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QVector>

// What one run of a program cost.
struct KProcessCost
{
    double dSeconds = -1;       // negative when the program failed
    double dPeakMiB = -1;       // of the process itself, not of the programs it starts
    double dDescendantMiB = -1; // the largest of the programs it starts (LibreOffice)
};

// Runs programs at once to their end, their output discarded: the wall time until the last
// one ended, the largest of their own peak resident sizes and that of the programs they
// start, read while they run (the kernel's figure at exit would mix in the LibreOffice
// they start). Failed when any of them fails.
KProcessCost measureOnce(const QVector<QStringList> &commands);
KProcessCost measureOnce(const QStringList &command);
// The better of two runs, so that a cold disk cache does not decide a comparison.
KProcessCost measure(const QStringList &command);
// The median of each figure over `runs` runs; failed when any run fails.
KProcessCost measureMedian(const QVector<QStringList> &commands, int runs);
// The processors this process may run on, as taskset leaves them to it and its children.
int allowedCores();
