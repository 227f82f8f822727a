// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

#include <QVector>

class KArguments;

namespace KDispatchCheck {
// Checks the call kind and argument list against a member and coerces the arguments.
HRESULT coerce(const DISPPARAMS &params, const QVector<VARTYPE> &types, int required,
               KArguments *arguments, UINT *argumentError);
HRESULT coercePut(const DISPPARAMS &params, VARTYPE type, VARIANT *value, UINT *argumentError);
bool isPutCall(WORD flags);
} // namespace KDispatchCheck
