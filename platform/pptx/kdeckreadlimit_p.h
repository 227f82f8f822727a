// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class KZipArchive;

// Makes an archive opened from a deck refuse to inflate more than the host allows one
// deck (the host option deck_read_mb), naming that bound, and stop when isCancelled says
// so. False, with the reason, when the option is not a whole number in range. Whatever
// reads a deck's parts goes through this, so no reader of an untrusted deck is unbounded.
bool boundDeckReading(KZipArchive *archive, const std::function<bool()> &isCancelled, QString *reason);
