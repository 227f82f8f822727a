// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantilecommand.h"

#include <kimpresshost.h>

using rtl::OUString;

namespace {

constexpr char Protocol[] = "vnd.vantile:";

} // namespace

int vantileCommandOf(const css::util::URL &url)
{
    // The command from the complete URL: LibreOffice parses URLs of protocols it does not
    // know in more than one way.
    const OUString prefix = OUString::createFromAscii(Protocol);
    if (!url.Complete.startsWith(prefix))
        return -1;
    const OUString command = url.Complete.copy(prefix.getLength()).getToken(0, '?');
    if (command == "export")
        return KImpressHost::ExportFromFileMenu;
    if (command == "export-toolbar")
        return KImpressHost::ExportFromToolbar;
    if (command == "account")
        return KImpressHost::SignIn;
    if (command == "test-locate" && KImpressHost::offersTestCommands())
        return KImpressHost::LocateForTest;
    return -1;
}
