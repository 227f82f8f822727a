// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kapplicationfacade.h"

#include <QApplication>

#include <memory>

class KAccount;
class KHostAccount;
class KSignInAccount;

// The host process's application object. It owns the suite's account and the usage-event
// collector (KDcInfoC::instance()).
class KCoreApplication : public QApplication, public KApplicationFacade
{
    Q_OBJECT
public:
    KCoreApplication(int &argc, char **argv);
    ~KCoreApplication() override;

    QString productVersion() const override;
    KAccount *account() override;
    void watchSignIns(QObject *context, std::function<void(bool)> onFinished) override;

    // True when the host runs without a display (or without a GUI application object) and
    // so opens no window of its own.
    static bool isHeadless();

signals:
    // A sign-in asked for through the account ended: signed in, or not (cancelled).
    void loginFinished(bool bSignedIn);

private:
    std::unique_ptr<KHostAccount> m_pAccountHost; // first, since the account reads it until it goes
    std::unique_ptr<KSignInAccount> m_pAccount;
};
