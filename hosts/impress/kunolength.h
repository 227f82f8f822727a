// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <khostdocument.h>

#include <sal/types.h>

#include <QtGlobal>

// Impress keeps lengths in 1/100 mm, so one that a file gave as a whole number of points
// (16:9's 960 pt side, a shape at 654 pt) comes back a little off: it is taken as it was.
inline qint64 unoLengthEmu(sal_Int32 hundredthsMm)
{
    constexpr qint64 EmuPerHundredthMm = 360;
    const qint64 emu = hundredthsMm * EmuPerHundredthMm;
    const qint64 points = qRound64(double(emu) / KHostDocument::EmuPerPoint);
    return qAbs(points * KHostDocument::EmuPerPoint - emu) < EmuPerHundredthMm ? points * KHostDocument::EmuPerPoint
                                                                               : emu;
}
