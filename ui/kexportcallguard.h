// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

class KVantileDlg;

// Marks an export as running on the call stack for as long as it lives. The export
// processes events while it runs, so a close can reach the dialog from inside it; such
// a close is held back and carried out when the last guard goes, once the export no
// longer calls back into the dialog.
class KExportCallGuard
{
public:
    explicit KExportCallGuard(KVantileDlg *dialog);
    ~KExportCallGuard();

private:
    Q_DISABLE_COPY(KExportCallGuard) // ends the export exactly once

    QPointer<KVantileDlg> m_pDialog;
};
