// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Turns the panel or its contact card into a white card with a thin dark border, rounded
// corners of radius 4 and a soft 5-pixel shadow (scaled), growing it by the shadow band.
// With cornerClearance the contents margins also clear the rounded corners. A popup that
// is a window of its own, where nothing composites windows, gets its band drawn opaque,
// as it would look over the light page below it.
void installPopupShadow(QWidget *popup, bool cornerClearance);
