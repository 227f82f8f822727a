// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpptxshow.h"

#include "klinkaddress.h"

bool KPptxLink::isSafeAddress(const QString &address)
{
    return KLinkAddress::isSafe(address);
}
