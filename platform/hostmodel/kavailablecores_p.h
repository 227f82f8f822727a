// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The processors this process may run on (fewer than the machine has under taskset or
// a container's CPU set); at least 1.
int availableCores();
