// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/XInitialization.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase4.hxx>

// The extension's commands vnd.vantile:export (File menu), vnd.vantile:export-toolbar
// (the toolbar's button) and vnd.vantile:account (signing in and out), for the frame
// LibreOffice made this handler for.
class KVantileProtocolHandler
    : public cppu::WeakImplHelper4<css::frame::XDispatchProvider, css::frame::XDispatch, css::lang::XInitialization,
                                  css::lang::XServiceInfo>
{
public:
    // Creating a handler has an effect beyond the object: outside LibreOffice's process it starts
    // the companion link with this context.
    explicit KVantileProtocolHandler(const css::uno::Reference<css::uno::XComponentContext> &context);

    // Static, like serviceNames(), because the component table holds the addresses of both and
    // they are called without a handler.
    static rtl::OUString implementationName();
    static css::uno::Sequence<rtl::OUString> serviceNames();

    // XInitialization: LibreOffice passes the frame.
    void SAL_CALL initialize(const css::uno::Sequence<css::uno::Any> &arguments) override;

    // XDispatchProvider
    css::uno::Reference<css::frame::XDispatch> SAL_CALL queryDispatch(const css::util::URL &url,
                                                                      const rtl::OUString &targetFrameName,
                                                                      sal_Int32 searchFlags) override;
    // One answer for each request, in the same order, null where queryDispatch() gives null.
    css::uno::Sequence<css::uno::Reference<css::frame::XDispatch>> SAL_CALL
    queryDispatches(const css::uno::Sequence<css::frame::DispatchDescriptor> &requests) override;

    // XDispatch
    void SAL_CALL dispatch(const css::util::URL &url,
                           const css::uno::Sequence<css::beans::PropertyValue> &arguments) override;
    // Calls the listener back before returning, with the state for this URL, and then forgets it;
    // a null listener is ignored.
    void SAL_CALL addStatusListener(const css::uno::Reference<css::frame::XStatusListener> &listener,
                                    const css::util::URL &url) override;
    // Does nothing, since no listener is held.
    void SAL_CALL removeStatusListener(const css::uno::Reference<css::frame::XStatusListener> &listener,
                                       const css::util::URL &url) override;

    // XServiceInfo
    rtl::OUString SAL_CALL getImplementationName() override;
    sal_Bool SAL_CALL supportsService(const rtl::OUString &serviceName) override;
    // The same list as serviceNames(), which the component table registers; supportsService()
    // answers from it too.
    css::uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override;

private:
    // Held for the handler's whole life, because each command passes it on to KImpressHost or to
    // the companion link.
    css::uno::Reference<css::uno::XComponentContext> m_xContext;
    // Weak, so that the handler does not keep a closed frame alive, nor form a cycle with a frame
    // that holds the handler as its dispatcher. It is empty until initialize() brings a frame, and
    // again once the frame is gone.
    css::uno::WeakReference<css::frame::XFrame> m_xFrame;
};
