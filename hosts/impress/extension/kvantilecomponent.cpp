// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The library's entry for LibreOffice's component loader.
#include "kvantileprotocolhandler.h"

#include <cppuhelper/factory.hxx>
#include <cppuhelper/implementationentry.hxx>

namespace {

// The cast names one of the handler's several paths to XInterface: each UNO interface it
// implements derives from XInterface, so a direct conversion would be ambiguous. The returned
// Reference takes the first hold on the new object.
css::uno::Reference<css::uno::XInterface> createHandler(const css::uno::Reference<css::uno::XComponentContext> &context)
{
    return static_cast<cppu::OWeakObject *>(new KVantileProtocolHandler(context));
}

// The helper walks this table up to the row of nulls, so that row must stay last and a further
// component goes above it.
const cppu::ImplementationEntry s_entries[] = {
    {createHandler, KVantileProtocolHandler::implementationName, KVantileProtocolHandler::serviceNames,
     cppu::createSingleComponentFactory, nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

} // namespace

extern "C" SAL_DLLPUBLIC_EXPORT void *component_getFactory(const char *implementationName, void *serviceManager,
                                                           void *registryKey)
{
    // Gives null when no row carries the requested implementation name.
    return cppu::component_getFactoryHelper(implementationName, serviceManager, registryKey, s_entries);
}
