// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps Qt's notes about the session a host program runs in off stderr: a run as root
// without a login session has no runtime folder, and Qt's fallback serves; the offscreen
// platform, which runs without a display, cannot pass size hints to a window manager it
// does not have. Neither is the user's concern, and both would come on every run. Call
// before the application object is made, since Qt says the first while making it.
void dropQtSessionNotes();
