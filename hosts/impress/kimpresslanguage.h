// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/uno/XComponentContext.hpp>

#include <QString>

// The host's interface language inside Impress is LibreOffice's own, the one its menus
// and the extension's menu items show, whether the plug-in runs inside LibreOffice or in
// the companion: LibreOffice falls back to English where the system's language has no
// language pack, and its interfaces hand that on to Qt differently (GTK's by LANGUAGE,
// Qt's not at all).
class KImpressLanguage
{
public:
    // LibreOffice's interface language as it chose it at start ("en-US"); empty where its
    // configuration names none.
    static QString officeLanguage(const css::uno::Reference<css::uno::XComponentContext> &context);
    // Makes officeLanguage the host's interface language, unless the host option
    // ui_language names one: the user's own choice wins. Empty leaves the system's.
    static void adopt(const QString &officeLanguage);
};
