// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpressconfiguration.h"

#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>

using css::uno::Reference;

css::uno::Any KImpressConfiguration::value(const Reference<css::uno::XComponentContext> &context, const char *nodePath,
                                           const char *name)
{
    try {
        const Reference<css::lang::XMultiServiceFactory> provider = css::configuration::theDefaultProvider::get(context);
        // The configuration provider takes its arguments by name: "nodepath" says which node the
        // new object shows.
        css::beans::NamedValue path;
        path.Name = "nodepath";
        path.Value <<= rtl::OUString::createFromAscii(nodePath);
        const css::uno::Any pathArgument(path);
        // ConfigurationAccess is the read-only view of a node, so nothing can be changed through
        // it.
        const Reference<css::container::XNameAccess> node(
            provider->createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess",
                                                  css::uno::Sequence<css::uno::Any>(&pathArgument, 1)),
            css::uno::UNO_QUERY);
        const rtl::OUString key = rtl::OUString::createFromAscii(name);
        // Asking first makes a missing key an ordinary result instead of an exception.
        if (node.is() && node->hasByName(key))
            return node->getByName(key);
    } catch (const css::uno::Exception &) {
        // A node or a key this LibreOffice does not have.
    }
    // Reached by a missing key, a node without name access and a caught UNO exception alike. The
    // caller cannot tell them apart and needs a default of its own for a void value.
    return css::uno::Any();
}
