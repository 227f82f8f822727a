// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QUrl;

// The suite's feedback page for this plug-in. Each value is percent-encoded, so that
// a version or a translated product name holding "&", "#", "%" or a space stays one
// value of its own key.
QUrl feedbackUrl(const QString &productName, const QString &appType, const QString &appName,
                 const QString &version, const QString &distribution);
