// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>

// Reads LibreOffice's configuration, from its own process or over the companion's bridge.
class KImpressConfiguration
{
public:
    // The value of name in the node at nodePath ("/org.openoffice.Setup/Product"); void
    // where there is none.
    static css::uno::Any value(const css::uno::Reference<css::uno::XComponentContext> &context, const char *nodePath,
                               const char *name);
};
