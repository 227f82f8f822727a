// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kmainthreadcall.h"

#include <com/sun/star/awt/AsyncCallback.hpp>

// Hands a function to LibreOffice's callback queue, which calls it back through notify(). post()
// keeps no reference to the object it makes, so the queue's own is what keeps it alive until then;
// an empty function is skipped.
KMainThreadCall::KMainThreadCall(std::function<void()> call)
    : m_call(std::move(call))
{
}

void KMainThreadCall::post(const css::uno::Reference<css::uno::XComponentContext> &context,
                           std::function<void()> call)
{
    const css::uno::Reference<css::awt::XRequestCallback> queue = css::awt::AsyncCallback::create(context);
    queue->addCallback(new KMainThreadCall(std::move(call)), css::uno::Any());
}

void KMainThreadCall::notify(const css::uno::Any &)
{
    if (m_call)
        m_call();
}
