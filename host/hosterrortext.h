// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why the last failed call of a host function failed, in the host's words, as its error
// object tells (GetErrorInfo); empty when the host gave none. Taking it clears it.
QString takeHostErrorText();
