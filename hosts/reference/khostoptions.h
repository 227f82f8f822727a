// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class KPluginLibrary;

// The host options in force, as a table for the About box.
QString hostOptionsText(const KPluginLibrary &plugin);
