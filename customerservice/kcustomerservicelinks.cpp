// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcustomerservicelinks.h"

#include <kservicelinks.h>

namespace {

QString httpsLink(const char *host, const char *pathAndQuery)
{
    return QStringLiteral("https://%1%2").arg(QLatin1String(host), QLatin1String(pathAndQuery));
}

} // namespace

namespace KCustomerServiceLinks {

// "api_name" goes out with an empty value; nothing is ever appended to these links.
QString unsatisfiedTopic()
{
    return httpsLink(KServiceLinks::HelpCentreHost, "/hc/sections/85351?api_name=");
}

QString purchaseRecord()
{
    return httpsLink(KServiceLinks::AccountSiteHost, "/center_page/buy_record?from-orra2019");
}

QString seeMore()
{
    return httpsLink(KServiceLinks::HelpCentreHost, "/hc/sections/30255?api_name=");
}

} // namespace KCustomerServiceLinks
