// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes the file name of the library that contains this function into buffer,
// null-terminated. False when the library cannot be found or its name does not fit.
bool readModuleFileName(char16_t *buffer, int capacity);
