// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kinstalledtranslator.h"

// Qt's own texts (the standard buttons' OK and Cancel, the folder chooser's words) in the
// host's interface language, installed application-wide while this lives. They come
// from Qt's translations folder (Debian's qttranslations5-l10n); without them, or for a
// language they lack, Qt shows its English.
class KQtTranslation : public KInstalledTranslator
{
public:
    KQtTranslation();
};
