// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// "vantile": the name under which the host's plug-in registry knows this plug-in.
// Created while the library loads and kept until it unloads.
const QString &pluginName();
