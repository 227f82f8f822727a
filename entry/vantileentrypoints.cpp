// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vantileentrypoints.h"

#include <launchexportdialog.h>

// Both entry points end in launchExportDialog: AcceptHostMessage packs its text into a one-entry
// map and goes through trigger.
void VANTILE_ENTRY_CALL trigger(const QMap<QString, QVariant> &params)
{
    launchExportDialog(params);
}

std::int32_t VANTILE_ENTRY_CALL AcceptHostMessage(std::uintptr_t, std::uintptr_t, std::uintptr_t text,
                                                  std::uintptr_t, std::uintptr_t)
{
    // A zero address gives an empty source; any other is read up to its NUL.
    const auto *source = reinterpret_cast<const char16_t *>(text);
    QMap<QString, QVariant> params;
    params.insert(QStringLiteral("source"), source ? QString::fromUtf16(source) : QString());
    trigger(params);
    return 100;
}
