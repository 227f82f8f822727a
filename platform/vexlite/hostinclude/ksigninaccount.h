// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kaccount.h"

#include <QObject>
#include <QPointer>

class KAccountHost;
class QInputDialog;

// The suite's account in every host: signing in asks for a user name in the host's
// sign-in box, one box at a time; the host keeps the user. A blank name signs out.
class KSignInAccount : public QObject, public KAccount
{
    Q_OBJECT
public:
    // `host` outlives the account.
    explicit KSignInAccount(KAccountHost &host, QObject *parent = nullptr);
    ~KSignInAccount() override;

    bool isLogin() const override;
    void getUserInfo(KUserInfo &info) const override;
    // Offers the signed-in user where strUserHint is empty.
    void login(quintptr nParentWindow, const QString &strUserHint, const QString &strReason) override;

    // What the sign-in box does with the name entered.
    void signIn(const QString &user);
    void signOut();

signals:
    // A sign-in ended: signed in, or not (cancelled, or a blank name).
    void signInFinished(bool bSignedIn);

private:
    KAccountHost &m_host;
    QPointer<QInputDialog> m_pSignInDialog;
};
