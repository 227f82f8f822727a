// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcustomerservicelinks.h"

#include <kservicelinks.h>
#include <servicelink.h>

namespace KCustomerServiceLinks {

// "api_name" goes out with an empty value; nothing is ever appended to these links.
QString unsatisfiedTopic()
{
    return serviceLink(QLatin1String(KServiceLinks::HelpCentreHost), QStringLiteral("/hc/sections/85351?api_name="),
                       QStringLiteral("unsatisfied.html"));
}

QString purchaseRecord()
{
    return serviceLink(QLatin1String(KServiceLinks::AccountSiteHost),
                       QStringLiteral("/center_page/buy_record?from-orra2019"), QStringLiteral("invoice.html"));
}

QString seeMore()
{
    return serviceLink(QLatin1String(KServiceLinks::HelpCentreHost), QStringLiteral("/hc/sections/30255?api_name="),
                       QStringLiteral("questions.html"));
}

} // namespace KCustomerServiceLinks
