// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launchexportdialog.h"

#include "kvantiledlg.h"

#include <hostaccessors.h>
#include <postusageevent.h>
#include <usageevents.h>

#include <kxmiddleware.h>

// Opens the export dialog on the host's active window and posts the start event before showing it,
// with launchOrigin() reducing the caller's source text to one of two origins.
void launchExportDialog(const QMap<QString, QVariant> &params)
{
    auto *dialog = new KVantileDlg(abiGetActiveKxMainWindow());
    const int slideCount = getSlideCount();
    QHash<QString, QString> event{
        {UsageKey::From, launchOrigin(params.value(QStringLiteral("source")).toString())},
        {UsageKey::SlideCount, QString::number(slideCount)},
    };
    postUsageEvent(UsageEvent::Start, event, true);
    dialog->show();
}

QString launchOrigin(const QString &source)
{
    // A substring match that ignores case; text without the file menu marker counts as featured
    // apps.
    return source.contains(QLatin1String(UsageValue::FileMenuSource), Qt::CaseInsensitive)
        ? QString::fromLatin1(UsageValue::FromFileMenu)
        : QString::fromLatin1(UsageValue::FromFeaturedApps);
}
