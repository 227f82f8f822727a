// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase1.hxx>

// LibreOffice's desktop loading documents on LibreOffice's main thread, for a caller on
// another thread: the companion, whose calls arrive on threads of a UNO bridge. A frame
// made elsewhere than on the main thread may hang the GTK interface for good (its menu
// asks the clipboard, which only the main loop answers).
class KMainThreadLoader : public cppu::WeakImplHelper1<css::frame::XComponentLoader>
{
public:
    explicit KMainThreadLoader(const css::uno::Reference<css::uno::XComponentContext> &context);

    css::uno::Reference<css::lang::XComponent> SAL_CALL
    loadComponentFromURL(const rtl::OUString &url, const rtl::OUString &targetFrameName, sal_Int32 searchFlags,
                         const css::uno::Sequence<css::beans::PropertyValue> &arguments) override;

private:
    const css::uno::Reference<css::uno::XComponentContext> m_xContext;
};
