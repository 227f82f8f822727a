// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kaccounthost.h"

// The reference host's part in the account: the signed-in user is the host setting
// "user", which a sign-in window sets in a run with a display. Without a display
// signing in does nothing.
class KHostAccount : public KAccountHost
{
public:
    QString signedInUser() const override;
    void setSignedInUser(const QString &user) override;
    QInputDialog *createSignInBox(QWidget *parent, const QString &strReason) const override;

    // What the host's own Account menu and scripts do, through its application object's
    // account; a blank name signs out.
    static void signIn(const QString &user);
    static void signOut();
};
