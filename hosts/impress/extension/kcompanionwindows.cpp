// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcompanionwindows.h"

// Turns two fixed URLs into a true or false for the callback: the companion sends one of them as
// its windows open or close, and dispatch() compares the complete URL.
const char KCompanionWindows::OpenCommand[] = "vnd.vantile:windows-open";
const char KCompanionWindows::ClosedCommand[] = "vnd.vantile:windows-closed";

KCompanionWindows::KCompanionWindows(std::function<void(bool open)> told)
    : m_told(std::move(told))
{
}

void KCompanionWindows::dispatch(const css::util::URL &url, const css::uno::Sequence<css::beans::PropertyValue> &)
{
    // Another URL is ignored, so the state told last stays in force.
    if (url.Complete.equalsAscii(OpenCommand))
        m_told(true);
    else if (url.Complete.equalsAscii(ClosedCommand))
        m_told(false);
}

void KCompanionWindows::addStatusListener(const css::uno::Reference<css::frame::XStatusListener> &,
                                          const css::util::URL &)
{
}

void KCompanionWindows::removeStatusListener(const css::uno::Reference<css::frame::XStatusListener> &,
                                             const css::util::URL &)
{
}
