// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "elapsedsecondstext.h"

QString elapsedSecondsText(double dStartMs, double dNowMs)
{
    return QString::number((dNowMs - dStartMs) / 1000, 'g', 6);
}
