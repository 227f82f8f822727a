// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What happens when the host loads and unloads the plug-in library.
