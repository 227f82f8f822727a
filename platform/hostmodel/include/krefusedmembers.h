// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

#include <QString>

// Members the host refuses on every object, with its reason, for trying how a client copes
// with a host that will not give it a part. None unless a test names some.
namespace KRefusedMembers {

void refuse(const QString &member, const QString &reason);
void clear();
// S_OK for a member the host serves; E_FAIL for a refused one, its reason then being the
// host's last error.
HRESULT check(const QString &member);

} // namespace KRefusedMembers
