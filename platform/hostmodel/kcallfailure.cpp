// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcallfailure.h"

#include "khostapplication.h"

#include <cstring>

namespace KCallFailure {

// Brackets an automation call: begin() clears the host's last error beforehand, and describe()
// afterwards turns a newly recorded one into exception information.
QString begin()
{
    KHostApplication &host = KHostApplication::instance();
    const QString previous = host.lastError();
    host.clearLastError();
    return previous;
}

HRESULT describe(HRESULT code, EXCEPINFO *info, const QString &previousError)
{
    KHostApplication &host = KHostApplication::instance();
    const QString reason = host.lastError();
    // The reason was copied above, so restoring the old error cannot make it pass for this call's
    // own.
    if (reason.isEmpty() && !previousError.isEmpty())
        host.restoreLastError(previousError);
    if (SUCCEEDED(code) || !info || reason.isEmpty())
        return code;
    // Zeroing leaves the unset strings and the deferred fill-in callback null for the caller.
    std::memset(info, 0, sizeof *info);
    info->bstrSource = SysAllocString(u"vantile-host");
    info->bstrDescription = SysAllocString(reinterpret_cast<const OLECHAR *>(reason.utf16()));
    info->scode = code;
    return DISP_E_EXCEPTION;
}

} // namespace KCallFailure
