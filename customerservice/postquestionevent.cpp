// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "postquestionevent.h"

#include <postusageevent.h>
#include <usageevents.h>

// Wraps type in a one-entry map before posting; it is decoded as Latin-1, one character per byte.
void postQuestionEvent(const char *type)
{
    QHash<QString, QString> params{{UsageKey::Type, QString::fromLatin1(type)}};
    postUsageEvent(UsageEvent::Question, params, false);
}
