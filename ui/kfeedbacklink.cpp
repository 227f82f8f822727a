// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kfeedbacklink.h"

#include <servicelink.h>

#include <QString>
#include <QUrl>

namespace {

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QUrl feedbackUrl(const QString &vendorHost, const QString &productName, const QString &appType,
                 const QString &appName, const QString &version, const QString &distribution)
{
    if (vendorHost.isEmpty())
        return QUrl(serviceLink(vendorHost, QString(), QStringLiteral("feedback.html")));
    // One arg() call for all five, so a "%1" inside a value is not filled again.
    const QString link =
        QStringLiteral("https://") + vendorHost
        + QStringLiteral("/feedback/front?product_name=%1&app_type=%2&app_name=%3&app_version=%4&app_dist=%5")
              .arg(encoded(productName), encoded(appType), encoded(appName), encoded(version),
                   encoded(distribution));
    return QUrl(link, QUrl::TolerantMode);
}
