// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

#include <QStringList>

// A record of the automation calls clients make, for checking what a client asked the
// host to do and in which order. Off unless a host or test switches it on.
namespace KInvocationLog {

void setEnabled(bool enabled);
void clear();
// One entry per call, such as `SaveAs("/out/a.pptx", 1, -2)`, `put SlideHeight(540)`
// or `get Count`; arguments in call order.
QStringList calls();

void record(const QString &member, WORD flags, const DISPPARAMS &params);

} // namespace KInvocationLog
