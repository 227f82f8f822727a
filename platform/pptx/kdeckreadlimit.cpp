// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdeckreadlimit_p.h"

#include "kziparchive_p.h"

#include <khostsettings.h>

namespace {

// Generous for real decks, far below what a zip bomb would make of a few kilobytes.
constexpr qint64 DefaultReadLimitMb = 2048;
constexpr qint64 MaxReadLimitMb = qint64(1) << 20;

} // namespace

bool boundDeckReading(KZipArchive *archive, const std::function<bool()> &isCancelled, QString *reason)
{
    qint64 limitMb = 0;
    if (!KHostSettings::integer(KHostSettings::DeckReadLimitMb, DefaultReadLimitMb, 1, MaxReadLimitMb, &limitMb, reason))
        return false;
    archive->setCancelCheck(isCancelled);
    return archive->setReadLimit(limitMb * 1024 * 1024,
                                 QStringLiteral("the limit of %1 MB per deck (host option %2)")
                                     .arg(limitMb)
                                     .arg(QLatin1String(KHostSettings::DeckReadLimitMb)),
                                 reason);
}
