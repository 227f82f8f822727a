// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The whole file name of the library that contains this function, however long, or an
// empty text when the library cannot be found.
QString readModuleFileName();
