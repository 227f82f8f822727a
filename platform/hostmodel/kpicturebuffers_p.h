// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes every large block the process frees go back to the system at once. The C
// library would otherwise keep serving pictures (8 MB at 1920 x 1080) from heaps of the
// threads that freed them, and each drawing and judging thread would hold on to what its
// largest pictures took: some 100 MB more than the pictures in use on many cores.
void returnPictureBuffersToTheSystem();
