// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/util/URL.hpp>

// The host's command of one of the extension's URLs (vnd.vantile:export, ...); -1 for a
// URL the extension does not answer.
int vantileCommandOf(const css::util::URL &url);
