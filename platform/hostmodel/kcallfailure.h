// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

// How a failed automation call tells its caller why: the reason a member recorded
// (KAutomation::fail) goes out as the exception information of Invoke.
namespace KCallFailure {

// Forgets the reason of an earlier call, so that a reason always belongs to its call.
void begin();
// `code` when the call succeeded, gave no reason or the caller asked for none;
// otherwise DISP_E_EXCEPTION with `info` holding the reason and `code` as its scode.
HRESULT describe(HRESULT code, EXCEPINFO *info);

} // namespace KCallFailure
