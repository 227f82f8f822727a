// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kjpegerror_p.h"

namespace {

// Turns libjpeg's fatal errors into a jump back to the function that drives it, and drops its
// messages instead of printing them.
[[noreturn]] void leaveOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<KJpegError *>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr) {}

} // namespace

jpeg_error_mgr *KJpegError::prepare()
{
    jpeg_std_error(&manager);
    manager.error_exit = leaveOnError;
    manager.output_message = ignoreMessage;
    return &manager;
}
