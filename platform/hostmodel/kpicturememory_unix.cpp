// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpicturememory_p.h"

#include <mutex>

#include <malloc.h>

namespace {

// Below the smallest picture (640 x 360 at 32 bits) and its encoding's buffers, above
// what else a drawing allocates in numbers (paths, glyphs, the deck's parts).
constexpr int MappedApartBytes = 512 * 1024;

} // namespace

void mapSlidePicturesApart()
{
    static std::once_flag set;
    // Setting the threshold also stops glibc from raising it on its own.
    std::call_once(set, [] { mallopt(M_MMAP_THRESHOLD, MappedApartBytes); });
}
