// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Poppler (22.12, as Debian 12 ships it) makes the sRGB colour profile that every drawing
// state of the process shares when it builds its first one, without a lock: two threads
// that each begin a first page at once each make a profile and free one of them twice,
// which corrupts the heap ("double free or corruption", "corrupted size vs. prev_size").
// Whatever draws or reads Poppler pages on more than one thread calls prepare() first.
class KPopplerThreads
{
public:
    // Builds that first drawing state on one thread, once per process, from a blank page
    // of a PDF in memory; returns at once afterwards.
    static void prepare();
};
