// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpressfacade.h"

// Gives the host LibreOffice's version and a sign-in account built on m_accountHost, and passes
// that account's finished sign-ins on to a callback.
KImpressFacade::KImpressFacade(const QString &productVersion, const QString &accountFile)
    : m_strProductVersion(productVersion)
    , m_accountHost(accountFile)
    , m_account(m_accountHost)
{
}

void KImpressFacade::watchSignIns(QObject *context, std::function<void(bool)> onFinished)
{
    // The connection ends with context, so onFinished is not called after context is destroyed.
    QObject::connect(&m_account, &KSignInAccount::signInFinished, context, std::move(onFinished));
}
