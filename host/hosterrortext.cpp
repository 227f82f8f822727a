// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosterrortext.h"

#include "kcomptr.h"

#include <oleautomation.h>

QString takeHostErrorText()
{
    IErrorInfo *handed = nullptr;
    if (GetErrorInfo(0, &handed) != S_OK)
        return QString();
    const KComPtr<IErrorInfo> info(handed);
    BSTR description = nullptr;
    if (FAILED(info->GetDescription(&description)) || !description)
        return QString();
    const QString text = QString::fromUtf16(description, int(SysStringLen(description)));
    SysFreeString(description);
    return text;
}
