// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicelink.h"

#include "klocalizedresources.h"
#include "kmodulepath.h"

#include <krti18n.h>

#include <QFileInfo>
#include <QUrl>

QString serviceLink(const QString &vendorHost, const QString &pathAndQuery, const QString &ownPage)
{
    if (!vendorHost.isEmpty())
        return QStringLiteral("https://") + vendorHost + pathAndQuery;
    const QString relative = QStringLiteral("help/") + ownPage;
    QString page = getLocalizedFilePath(relative);
    // Where the page of the dialog's language belongs, so that each page keeps an address
    // of its own and a browser says what is missing.
    if (page.isEmpty())
        page = QFileInfo(getModuleFilePath()).absolutePath() + QStringLiteral("/mui/")
               + krt::i18n::language(krt::i18n::LangFull, true) + QLatin1Char('/') + relative;
    return QUrl::fromLocalFile(page).toString();
}
