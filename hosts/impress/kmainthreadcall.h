// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/awt/XCallback.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase1.hxx>

#include <functional>

// Runs a call on LibreOffice's main thread, the thread of its interface and of Qt's, after
// the caller returns. A command may arrive on a thread of a UNO bridge (a remote
// dispatch), where touching Qt or the document's views is not allowed.
class KMainThreadCall : public cppu::WeakImplHelper1<css::awt::XCallback>
{
public:
    static void post(const css::uno::Reference<css::uno::XComponentContext> &context, std::function<void()> call);

    void SAL_CALL notify(const css::uno::Any &data) override;

private:
    explicit KMainThreadCall(std::function<void()> call);

    std::function<void()> m_call;
};
