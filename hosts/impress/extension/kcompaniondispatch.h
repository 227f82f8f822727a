// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/bridge/XInstanceProvider.hpp>
#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/lang/XEventListener.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase3.hxx>

#include <functional>

// The companion's side of the pipe to LibreOffice: the commands the extension hands over
// arrive here on a thread of the UNO bridge and run on the companion's GUI thread.
class KCompanionDispatch
    : public cppu::WeakImplHelper3<css::frame::XDispatch, css::bridge::XInstanceProvider, css::lang::XEventListener>
{
public:
    // onLost is called once the pipe to LibreOffice is gone.
    explicit KCompanionDispatch(std::function<void()> onLost);

    // On the GUI thread, before it runs events.
    void setOffice(const css::uno::Reference<css::uno::XComponentContext> &office);

    // XDispatch: a command with its arguments Name, Frame, FrameWindow and Presentation.
    void SAL_CALL dispatch(const css::util::URL &url,
                           const css::uno::Sequence<css::beans::PropertyValue> &arguments) override;
    void SAL_CALL addStatusListener(const css::uno::Reference<css::frame::XStatusListener> &listener,
                                    const css::util::URL &url) override;
    void SAL_CALL removeStatusListener(const css::uno::Reference<css::frame::XStatusListener> &listener,
                                       const css::util::URL &url) override;
    // XInstanceProvider: the extension asks for this dispatch.
    css::uno::Reference<css::uno::XInterface> SAL_CALL getInstance(const rtl::OUString &name) override;
    // XEventListener: the bridge to LibreOffice.
    void SAL_CALL disposing(const css::lang::EventObject &source) override;

private:
    const std::function<void()> m_onLost;
    css::uno::Reference<css::uno::XComponentContext> m_xOffice;
};
