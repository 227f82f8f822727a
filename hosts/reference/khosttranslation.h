// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kinstalledtranslator.h>

// The host's own texts in its interface language (the option ui_language, else the
// system's), installed application-wide while this lives. The plug-in brings its own.
class KHostTranslation : public KInstalledTranslator
{
public:
    KHostTranslation();
};
