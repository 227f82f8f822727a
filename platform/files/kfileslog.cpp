// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kfileslog_p.h"

Q_LOGGING_CATEGORY(lcFiles, "vantile.files")
