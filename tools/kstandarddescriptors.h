// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens /dev/null on each of the descriptors 0, 1 and 2 that the program was started
// without. Otherwise the first file the program opens takes the free number, and what
// it prints lands in that file, or fails with a misleading reason. Call it first in main().
void reserveStandardDescriptors();
