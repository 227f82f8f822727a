// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Makes every file system of the test process behave, for as long as the guard lives, as
// one without hard links (FAT, exFAT, some network file systems: link() fails with EPERM),
// and on request without the no-replace rename either (renameat2() fails with EINVAL).
// It stands in for the system's own link() and renameat2() in the whole process.
class KLinklessDisk
{
public:
    enum Refusal { NoRefusal, NoHardLinks, NoHardLinksNorExclusiveRename };

    explicit KLinklessDisk(Refusal refusal);
    ~KLinklessDisk();

private:
    // Restores process-wide state exactly once.
    Q_DISABLE_COPY(KLinklessDisk)
};
