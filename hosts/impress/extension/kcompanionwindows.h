// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/frame/XDispatch.hpp>
#include <cppuhelper/implbase1.hxx>

#include <functional>

// Inside LibreOffice, what the companion tells of its windows: vnd.vantile:windows-open
// or vnd.vantile:windows-closed. LibreOffice's quit and close vetoes answer from it, so
// that they never wait on a companion that does not answer.
class KCompanionWindows : public cppu::WeakImplHelper1<css::frame::XDispatch>
{
public:
    static const char OpenCommand[];
    static const char ClosedCommand[];

    explicit KCompanionWindows(std::function<void(bool open)> told);

    void SAL_CALL dispatch(const css::util::URL &url,
                           const css::uno::Sequence<css::beans::PropertyValue> &arguments) override;
    void SAL_CALL addStatusListener(const css::uno::Reference<css::frame::XStatusListener> &listener,
                                    const css::util::URL &url) override;
    void SAL_CALL removeStatusListener(const css::uno::Reference<css::frame::XStatusListener> &listener,
                                       const css::util::URL &url) override;

private:
    const std::function<void(bool open)> m_told;
};
