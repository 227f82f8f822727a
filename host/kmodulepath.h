// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The full path of the plug-in's own library file, with forward slashes only, or an
// empty text while the library cannot be found (the next call tries again). Found
// once per process and kept; GUI thread only, since nothing guards the buffer.
QString getModuleFilePath();
