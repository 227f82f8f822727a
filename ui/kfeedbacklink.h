// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QUrl;

// The feedback page for this plug-in: the vendor's at `vendorHost`, where each value is
// percent-encoded, so that a version or a translated product name holding "&", "#", "%"
// or a space stays one value of its own key; without a vendor host, the project's own
// page (serviceLink), which takes none.
QUrl feedbackUrl(const QString &vendorHost, const QString &productName, const QString &appType, const QString &appName,
                 const QString &version, const QString &distribution);
