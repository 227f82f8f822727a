// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

#include <QString>

// How a failed automation call tells its caller why: the reason a member recorded
// (KAutomation::fail) goes out as the exception information of Invoke.
namespace KCallFailure {

// Sets the host's last error aside for the call, so that a reason always belongs to
// its own call; returns what was set aside.
QString begin();
// `code` when the call succeeded, gave no reason or the caller asked for none;
// otherwise DISP_E_EXCEPTION with `info` holding the reason and `code` as its scode.
// A call that gave no reason puts `previousError` back as the host's last error.
HRESULT describe(HRESULT code, EXCEPINFO *info, const QString &previousError);

} // namespace KCallFailure
