// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class KApplicationFacade;

// What a host process whose Qt application object is not a KCoreApplication tells the
// UI support library.
namespace KVexliteHost {
// The facade KApplicationFacade::instance() gives; the caller keeps it alive until it
// registers null.
void setApplicationFacade(KApplicationFacade *facade);
}
