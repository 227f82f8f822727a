// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

class QString;

// Fills a result VARIANT; each takes over what it is given.
HRESULT returnObject(IDispatch *object, VARIANT *result);
HRESULT returnText(const QString &text, VARIANT *result);
HRESULT returnInteger(LONG value, VARIANT *result);
HRESULT returnBoolean(bool value, VARIANT *result);
HRESULT returnSingle(float value, VARIANT *result);
HRESULT returnDouble(double value, VARIANT *result);
