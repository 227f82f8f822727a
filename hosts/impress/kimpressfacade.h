// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kimpressaccount.h"

#include <kapplicationfacade.h>
#include <ksigninaccount.h>

// LibreOffice as the plug-in's host application: its own version, and the account kept
// in its user profile. Events go to the host's collector, as in the reference host.
class KImpressFacade : public KApplicationFacade
{
public:
    KImpressFacade(const QString &productVersion, const QString &accountFile);

    QString productVersion() const override { return m_strProductVersion; }
    KAccount *account() override { return &m_account; }
    void watchSignIns(QObject *context, std::function<void(bool)> onFinished) override;

private:
    QString m_strProductVersion;
    KImpressAccount m_accountHost; // ahead of the account, which reads it until it goes
    KSignInAccount m_account;
};
