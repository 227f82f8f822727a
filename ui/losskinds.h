// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A kind of loss as the host names it in its report ("animations are not kept"), in the
// dialog's language; a kind the plug-in does not know stays in the host's words.
QString lossKindText(const QString &hostKind);
