// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why a run of the builder saved nothing, for the user to be told.
struct KBuildFailure
{
    enum Cause {
        None,
        // The host refused a call; `strHostReason` holds its own words when it gave them.
        HostRefused,
        // The host drew no picture of slide `nSlide`, or would not give what it takes to
        // set one; `strHostReason` holds its own words when it gave them.
        SlideNotDrawn,
        // The picture of slide `nSlide` could not be written into the folder.
        PictureNotWritten,
    };

    Cause cause = None;
    int nSlide = 0;
    QString strHostReason;
};
