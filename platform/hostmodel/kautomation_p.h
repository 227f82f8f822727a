// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdispatchobject.h"

class KHostApplication;

// What every automation object of the host needs.
namespace KAutomation {

KHostApplication &host();
// Records why a call failed, for the host's messages, and returns its code.
HRESULT fail(HRESULT code, const QString &message);
// A 1-based collection index, checked against the collection's size.
HRESULT checkIndex(const KArguments &arguments, int size, int *index);

} // namespace KAutomation
