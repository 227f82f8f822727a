// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kmainthreadloader.h"

#include "kmainthreadcall.h"

#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/io/IOException.hpp>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

// Turns a load into a blocking round trip to the main thread: it posts a call that loads, waits
// until that call has stored a component or an exception, then returns the one or rethrows the
// other on the caller's thread. The caller must not be on the main thread, since the wait would
// block the thread that has to run the posted call.
KMainThreadLoader::KMainThreadLoader(const css::uno::Reference<css::uno::XComponentContext> &context)
    : m_xContext(context)
{
}

css::uno::Reference<css::lang::XComponent>
KMainThreadLoader::loadComponentFromURL(const rtl::OUString &url, const rtl::OUString &targetFrameName,
                                        sal_Int32 searchFlags,
                                        const css::uno::Sequence<css::beans::PropertyValue> &arguments)
{
    struct Outcome {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        css::uno::Reference<css::lang::XComponent> component;
        std::exception_ptr failure;
    };
    // Shared with the call, which may outlive a caller the bridge gave up on.
    const auto outcome = std::make_shared<Outcome>();
    // A copy of the member, so that the call does not capture `this` and can still run once the
    // loader is gone.
    const css::uno::Reference<css::uno::XComponentContext> context = m_xContext;
    KMainThreadCall::post(context, [outcome, context, url, targetFrameName, searchFlags, arguments] {
        css::uno::Reference<css::lang::XComponent> component;
        std::exception_ptr failure;
        try {
            component = css::frame::Desktop::create(context)->loadComponentFromURL(url, targetFrameName, searchFlags,
                                                                                   arguments);
        } catch (...) {
            // Carried over to the waiting thread, so that a failed load ends the wait too and its
            // exception reaches the caller rather than the main loop.
            failure = std::current_exception();
        }
        // Taken after the load, which may be long: the mutex guards just the handing over of the
        // result.
        std::lock_guard<std::mutex> lock(outcome->mutex);
        outcome->component = component;
        outcome->failure = failure;
        outcome->finished = true;
        outcome->done.notify_all();
    });
    std::unique_lock<std::mutex> lock(outcome->mutex);
    // The predicate covers a call that finished before the wait began, as well as spurious
    // wake-ups.
    outcome->done.wait(lock, [&outcome] { return outcome->finished; });
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    return outcome->component;
}
