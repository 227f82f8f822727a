// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Has every buffer of a slide picture's size (the picture, its drawing, its encoding)
// mapped on its own and given back to the system as soon as it is freed. The C library
// otherwise takes such buffers, once the first of them has been freed, from the heaps of
// the threads that draw, which keep the freed pages: on ten cores that held some 40 MiB
// more than the pictures in use. Once per process; any thread.
void mapSlidePicturesApart();
