// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantileprotocolhandler.h"

#include <kimpresshost.h>
#include <kunostring.h>

#include <com/sun/star/frame/DispatchDescriptor.hpp>
#include <com/sun/star/frame/FeatureStateEvent.hpp>
#include <com/sun/star/frame/XStatusListener.hpp>
#include <cppuhelper/supportsservice.hxx>

using rtl::OUString;

namespace {

// Turns the extension's command URLs into commands for KImpressHost. commandOf is the one place
// that knows the URLs; queryDispatch, dispatch and addStatusListener all ask it, so they agree on
// what is supported. The handler is its own dispatch object: queryDispatch returns it, and a later
// dispatch posts the command with the component context and the frame. That frame comes from
// initialize, which has to run before dispatch for the command to have one.
constexpr char Protocol[] = "vnd.vantile:";

// -1 for a command this handler does not know.
int commandOf(const css::util::URL &url)
{
    // The command from the complete URL: LibreOffice parses URLs of protocols it does not
    // know in more than one way.
    const OUString prefix = OUString::createFromAscii(Protocol);
    // The comparison is case-sensitive, so the protocol has to be written in lower case.
    if (!url.Complete.startsWith(prefix))
        return -1;
    // Whatever follows a question mark is cut off: "vnd.vantile:export?x=1" gives "export".
    const OUString command = url.Complete.copy(prefix.getLength()).getToken(0, '?');
    if (command == "export")
        return KImpressHost::ExportFromFileMenu;
    if (command == "export-toolbar")
        return KImpressHost::ExportFromToolbar;
    if (command == "account")
        return KImpressHost::SignIn;
    // When test commands are not offered, this one falls through to -1 like an unknown command.
    if (command == "test-locate" && KImpressHost::offersTestCommands())
        return KImpressHost::LocateForTest;
    return -1;
}

} // namespace

KVantileProtocolHandler::KVantileProtocolHandler(const css::uno::Reference<css::uno::XComponentContext> &context)
    : m_xContext(context)
{
}

OUString KVantileProtocolHandler::implementationName()
{
    return "vnd.vantile.ProtocolHandler";
}

css::uno::Sequence<OUString> KVantileProtocolHandler::serviceNames()
{
    const OUString service("com.sun.star.frame.ProtocolHandler");
    return css::uno::Sequence<OUString>(&service, 1);
}

void KVantileProtocolHandler::initialize(const css::uno::Sequence<css::uno::Any> &arguments)
{
    // Arguments that hold no frame are passed over; with several frames the last one stays.
    for (const css::uno::Any &argument : arguments) {
        css::uno::Reference<css::frame::XFrame> frame;
        if (argument >>= frame)
            m_xFrame = frame;
    }
}

css::uno::Reference<css::frame::XDispatch> KVantileProtocolHandler::queryDispatch(const css::util::URL &url,
                                                                                  const OUString &, sal_Int32)
{
    // Null tells LibreOffice that this handler does not serve the URL.
    if (commandOf(url) < 0)
        return nullptr;
    return this;
}

css::uno::Sequence<css::uno::Reference<css::frame::XDispatch>>
KVantileProtocolHandler::queryDispatches(const css::uno::Sequence<css::frame::DispatchDescriptor> &requests)
{
    // The answer has one entry per request, in the same order, and an unknown URL leaves a null in
    // its place.
    css::uno::Sequence<css::uno::Reference<css::frame::XDispatch>> dispatches(requests.getLength());
    for (sal_Int32 i = 0; i < requests.getLength(); ++i)
        dispatches.getArray()[i] = queryDispatch(requests[i].FeatureURL, requests[i].FrameName, requests[i].SearchFlags);
    return dispatches;
}

void KVantileProtocolHandler::dispatch(const css::util::URL &url,
                                       const css::uno::Sequence<css::beans::PropertyValue> &arguments)
{
    // The URL is looked up afresh, as the handler does not remember which one queryDispatch was
    // asked for.
    const int command = commandOf(url);
    if (command < 0)
        return;
    OUString name;
    for (const css::beans::PropertyValue &argument : arguments) {
        // A "Name" that is no string leaves the name empty, because the extraction then changes
        // nothing.
        if (argument.Name == "Name")
            argument.Value >>= name;
    }
    KImpressHost::instance().post(KImpressHost::Command(command), toQString(name), m_xContext, m_xFrame);
}

void KVantileProtocolHandler::addStatusListener(const css::uno::Reference<css::frame::XStatusListener> &listener,
                                                const css::util::URL &url)
{
    // Always available: a menu entry without a state would stay greyed out.
    if (!listener.is())
        return;
    css::frame::FeatureStateEvent state;
    state.FeatureURL = url;
    // Known commands are reported as enabled at once, whatever the state of the document; there is
    // no later notification.
    state.IsEnabled = commandOf(url) >= 0;
    state.Source = static_cast<cppu::OWeakObject *>(this);
    listener->statusChanged(state);
}

// Nothing to do: addStatusListener answers the listener once and does not keep it.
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
    // The helper compares the name with getSupportedServiceNames(), so serviceNames() remains the
    // only list to maintain.
    return cppu::supportsService(this, serviceName);
}

css::uno::Sequence<OUString> KVantileProtocolHandler::getSupportedServiceNames()
{
    return serviceNames();
}
