// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kautomation_p.h"

#include "khostapplication.h"

namespace KAutomation {

// Gives automation members shared access to the host application, failure recording and the step
// from 1-based to 0-based indexes.
KHostApplication &host()
{
    return KHostApplication::instance();
}

HRESULT fail(HRESULT code, const QString &message)
{
    host().setLastError(message);
    return code;
}

HRESULT checkIndex(const KArguments &arguments, int size, int *index)
{
    const LONG number = arguments.integer(0);
    // With three items, 3 becomes 2, while 0 and 4 are refused.
    if (number < 1 || number > size)
        return DISP_E_BADINDEX;
    *index = int(number) - 1;
    return S_OK;
}

} // namespace KAutomation
