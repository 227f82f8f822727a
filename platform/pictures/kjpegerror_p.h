// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg reports errors by longjmp to `jump`, set by the function that drives it; that
// function's frame may hold only plain data, since the jump skips destructors.
struct KJpegError
{
    jpeg_error_mgr manager; // first, so that libjpeg's pointer to it is one to the whole
    std::jmp_buf jump;

    // Makes `manager` jump instead of exiting and keep its warnings to itself.
    jpeg_error_mgr *prepare();
};
