// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kquitveto.h"

#include <com/sun/star/frame/TerminationVetoException.hpp>
#include <com/sun/star/util/CloseVetoException.hpp>

using rtl::OUString;

namespace {

// Vetoes quitting and closing by throwing the exception that UNO defines for each, both with this
// one reason. isBusy is asked anew at each query, so a refusal ends as soon as it returns false;
// it must hold a function, since it is called unchecked. The notifications need no reaction: no
// broadcaster is remembered here.
OUString reason()
{
    return OUString("the picture presentation dialog is open");
}

} // namespace

KQuitVeto::KQuitVeto(std::function<bool()> isBusy)
    : m_isBusy(std::move(isBusy))
{
}

void KQuitVeto::queryTermination(const css::lang::EventObject &)
{
    if (m_isBusy())
        throw css::frame::TerminationVetoException(reason(), static_cast<cppu::OWeakObject *>(this));
}

void KQuitVeto::notifyTermination(const css::lang::EventObject &)
{
}

void KQuitVeto::queryClosing(const css::lang::EventObject &, sal_Bool)
{
    if (m_isBusy())
        throw css::util::CloseVetoException(reason(), static_cast<cppu::OWeakObject *>(this));
}

void KQuitVeto::notifyClosing(const css::lang::EventObject &)
{
}

void KQuitVeto::disposing(const css::lang::EventObject &)
{
}
