// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "krenderlog_p.h"

Q_LOGGING_CATEGORY(lcRender, "vantile.render")
