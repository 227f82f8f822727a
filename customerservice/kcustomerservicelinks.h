// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The pages the customer-service panel opens, made of the hosts chosen at build time
// (kservicelinks.h) and fixed paths. The panel sets these texts on its buttons and
// compares a clicked button's text with them, so both must come from here.
namespace KCustomerServiceLinks {
// The help centre's section for a disappointing picture presentation.
QString unsatisfiedTopic();
// The account site's purchase records, where invoices are asked for.
QString purchaseRecord();
// The help centre's section of further questions.
QString seeMore();
} // namespace KCustomerServiceLinks
