// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A page the plug-in links to. A build that names the vendor's host links to
// https://<vendorHost><pathAndQuery>; one that names none links to the project's own page
// installed beside the plug-in in the dialog's language, mui/<language>/help/<ownPage>,
// as a file address; where that page is not installed, the address it would have.
QString serviceLink(const QString &vendorHost, const QString &pathAndQuery, const QString &ownPage);
