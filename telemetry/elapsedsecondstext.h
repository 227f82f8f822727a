// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// The value of an event's "time" key: the seconds from dStartMs to dNowMs (both in
// milliseconds since the epoch) to six significant digits, such as "2.5" or "3".
QString elapsedSecondsText(double dStartMs, double dNowMs = double(QDateTime::currentMSecsSinceEpoch()));
