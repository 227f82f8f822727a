// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two resource trees compiled into the plug-in, ":/vantile/" and
// ":/vantile/icons/". The library registers them while it loads and unregisters
// them while it unloads; programs that link the plug-in's code statically (the
// tests) call these themselves.
void registerPluginResources();
void unregisterPluginResources();
