// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpicturebuffers_p.h"

#include <malloc.h>

namespace {

// Far below a picture, far above the small objects that the threshold would make slow.
constexpr int MappedBlockBytes = 256 * 1024;

} // namespace

void returnPictureBuffersToTheSystem()
{
    // A fixed threshold also ends the library's raising it to the largest block freed,
    // which is what moved pictures into the heaps.
    mallopt(M_MMAP_THRESHOLD, MappedBlockBytes);
}
