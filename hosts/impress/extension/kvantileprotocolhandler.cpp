// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantileprotocolhandler.h"

#include "kcompanionlink.h"
#include "kvantilecommand.h"

#include <kimpresshost.h>
#include <kunostring.h>

#include <com/sun/star/frame/DispatchDescriptor.hpp>
#include <com/sun/star/frame/FeatureStateEvent.hpp>
#include <com/sun/star/frame/XStatusListener.hpp>
#include <cppuhelper/supportsservice.hxx>

using rtl::OUString;

// Outside LibreOffice's process the context is also handed to the companion link, which dispatch()
// uses later. In process nothing is started here, and dispatch() posts to KImpressHost instead.
KVantileProtocolHandler::KVantileProtocolHandler(const css::uno::Reference<css::uno::XComponentContext> &context)
    : m_xContext(context)
{
    // LibreOffice makes a handler for each frame as it shows the menu and the toolbar, so
    // the companion is ready well before the first command.
    if (!KImpressHost::runsInProcess())
        KCompanionLink::instance().start(context);
}

// The component table and getImplementationName() both take the name from here, so the name the
// loader looks for and the one the object reports cannot drift apart.
OUString KVantileProtocolHandler::implementationName()
{
    return "vnd.vantile.ProtocolHandler";
}

css::uno::Sequence<OUString> KVantileProtocolHandler::serviceNames()
{
    const OUString service("com.sun.star.frame.ProtocolHandler");
    // The sequence copies the one element it is pointed at, so the local string may go when the
    // method returns.
    return css::uno::Sequence<OUString>(&service, 1);
}

void KVantileProtocolHandler::initialize(const css::uno::Sequence<css::uno::Any> &arguments)
{
    // The frame is found by type, not by position: extraction fails for an argument that holds no
    // XFrame, and that argument is skipped. With two frames the later one wins; with none m_xFrame
    // stays empty.
    for (const css::uno::Any &argument : arguments) {
        css::uno::Reference<css::frame::XFrame> frame;
        if (argument >>= frame)
            m_xFrame = frame;
    }
}

// The handler is its own dispatcher. It returns itself for a URL vantileCommandOf() knows and null
// for others, which tells LibreOffice that nobody here takes the command. The target frame name
// and the search flags play no part.
css::uno::Reference<css::frame::XDispatch> KVantileProtocolHandler::queryDispatch(const css::util::URL &url,
                                                                                  const OUString &, sal_Int32)
{
    if (vantileCommandOf(url) < 0)
        return nullptr;
    return this;
}

css::uno::Sequence<css::uno::Reference<css::frame::XDispatch>>
KVantileProtocolHandler::queryDispatches(const css::uno::Sequence<css::frame::DispatchDescriptor> &requests)
{
    // Answers keep the order and number of the requests, so an unknown URL leaves a null in its
    // place rather than shortening the list.
    css::uno::Sequence<css::uno::Reference<css::frame::XDispatch>> dispatches(requests.getLength());
    for (sal_Int32 i = 0; i < requests.getLength(); ++i)
        dispatches.getArray()[i] = queryDispatch(requests[i].FeatureURL, requests[i].FrameName, requests[i].SearchFlags);
    return dispatches;
}

void KVantileProtocolHandler::dispatch(const css::util::URL &url,
                                       const css::uno::Sequence<css::beans::PropertyValue> &arguments)
{
    const int command = vantileCommandOf(url);
    // Checked here again because a caller holding the dispatcher can pass it another URL than the
    // one it asked for.
    if (command < 0)
        return;
    OUString name;
    // Only the argument called "Name" is read. Without it, or when its value is not a string, name
    // stays empty and the command is still sent on.
    for (const css::beans::PropertyValue &argument : arguments) {
        if (argument.Name == "Name")
            argument.Value >>= name;
    }
    // In process the command travels as a number cast to KImpressHost::Command, so the values of
    // vantileCommandOf() must agree with that enum. The companion gets the URL itself.
    if (KImpressHost::runsInProcess())
        KImpressHost::instance().post(KImpressHost::Command(command), toQString(name), m_xContext, m_xFrame);
    else
        KCompanionLink::instance().dispatch(m_xContext, m_xFrame, url, name);
}

void KVantileProtocolHandler::addStatusListener(const css::uno::Reference<css::frame::XStatusListener> &listener,
                                                const css::util::URL &url)
{
    // Always available: a menu entry without a state would stay greyed out.
    if (!listener.is())
        return;
    // The state is sent once, at once, and the listener is not kept. That is enough because
    // whether a command is enabled depends on its URL alone and does not change later.
    css::frame::FeatureStateEvent state;
    state.FeatureURL = url;
    state.IsEnabled = vantileCommandOf(url) >= 0;
    state.Source = static_cast<cppu::OWeakObject *>(this);
    listener->statusChanged(state);
}

// Nothing to undo, as addStatusListener() keeps no listener.
void KVantileProtocolHandler::removeStatusListener(const css::uno::Reference<css::frame::XStatusListener> &,
                                                   const css::util::URL &)
{
}

OUString KVantileProtocolHandler::getImplementationName()
{
    return implementationName();
}

sal_Bool KVantileProtocolHandler::supportsService(const OUString &serviceName)
{
    // The helper compares the name with what getSupportedServiceNames() returns, so serviceNames()
    // is the one list to change.
    return cppu::supportsService(this, serviceName);
}

css::uno::Sequence<OUString> KVantileProtocolHandler::getSupportedServiceNames()
{
    return serviceNames();
}
