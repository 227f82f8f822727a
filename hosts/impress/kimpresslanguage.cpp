// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpresslanguage.h"

#include "kimpressconfiguration.h"
#include "kunostring.h"

#include <khostsettings.h>

// Carries LibreOffice's configured interface language into the host's settings. officeLanguage()
// gives an empty string when the configuration holds no string, and adopt() then changes nothing;
// a host setting made of blanks counts as unset and is replaced.
QString KImpressLanguage::officeLanguage(const css::uno::Reference<css::uno::XComponentContext> &context)
{
    rtl::OUString language;
    KImpressConfiguration::value(context, "/org.openoffice.Setup/L10N", "ooLocale") >>= language;
    return toQString(language).trimmed();
}

void KImpressLanguage::adopt(const QString &officeLanguage)
{
    if (officeLanguage.isEmpty() || !KHostSettings::value(KHostSettings::UiLanguage).toString().trimmed().isEmpty())
        return;
    KHostSettings::setValue(KHostSettings::UiLanguage, officeLanguage);
}
