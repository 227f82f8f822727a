// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Handles events until the condition holds; false after the timeout. It waits in an event
// loop as a host does: a loop that spins would take a core from LibreOffice and the slides
// drawn ahead, and charge that to what is measured. The condition is looked at every
// millisecond, fine enough for times that are read when the wait ends.
bool processUntil(const std::function<bool()> &condition, int timeoutMs);
