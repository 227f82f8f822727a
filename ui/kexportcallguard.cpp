// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kexportcallguard.h"

#include "kvantiledlg.h"

// Counts an export in on the dialog when made and out again when destroyed, on whichever path the
// scope is left.
KExportCallGuard::KExportCallGuard(KVantileDlg *dialog)
    : m_pDialog(dialog)
{
    if (m_pDialog)
        m_pDialog->beginExportCall();
}

KExportCallGuard::~KExportCallGuard()
{
    // The pointer has become null if the dialog was destroyed meanwhile.
    if (m_pDialog)
        m_pDialog->endExportCall();
}
