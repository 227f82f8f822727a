// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kscalefactorguard.h"

#include <khostsettings.h>

// Reads the old value in the initialiser, before the body overwrites it.
KScaleFactorGuard::KScaleFactorGuard(double factor)
    : m_previous(KHostSettings::value(KHostSettings::ScaleFactor))
{
    KHostSettings::setValue(KHostSettings::ScaleFactor, factor);
}

KScaleFactorGuard::~KScaleFactorGuard()
{
    // An invalid variant means nothing was configured, so the setting is reset instead of storing
    // an empty value.
    if (m_previous.isValid())
        KHostSettings::setValue(KHostSettings::ScaleFactor, m_previous);
    else
        KHostSettings::reset(KHostSettings::ScaleFactor);
}
