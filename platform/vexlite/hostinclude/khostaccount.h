// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kaccount.h"

#include <QPointer>

class QInputDialog;

// The reference host's account: the signed-in user is the host setting "user", which a
// sign-in window sets in a run with a display. Without a display signing in does nothing.
class KHostAccount : public KAccount
{
public:
    KHostAccount();
    ~KHostAccount() override;

    bool isLogin() const override;
    void getUserInfo(KUserInfo &info) const override;
    void login(quintptr nParentWindow, const QString &strUserHint, const QString &strReason) override;

    // What the sign-in window does with the name entered, and what the host's own
    // Account menu offers; a blank name signs nobody in.
    static void signIn(const QString &user);
    static void signOut();

private:
    Q_DISABLE_COPY(KHostAccount) // owns the sign-in window

    static QString signedInUser();
    // Tells the plug-ins waiting for a sign-in how it ended.
    static void reportLogin(bool signedIn);

    QPointer<QInputDialog> m_pSignInDialog;
};
