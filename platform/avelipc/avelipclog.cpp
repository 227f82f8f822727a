// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "avelipclog_p.h"

Q_LOGGING_CATEGORY(lcAvelIpc, "avelipc")
