// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kaccount.h>

#include <QPointer>
#include <QString>

class QInputDialog;

// The account inside LibreOffice: the signed-in user is kept in a file of the
// LibreOffice user profile, so that it follows the profile rather than the machine.
// Signing in asks for a user name; a blank one signs out.
class KImpressAccount : public KAccount
{
public:
    // accountFile lies in the profile; empty leaves everybody signed out.
    explicit KImpressAccount(const QString &accountFile);
    ~KImpressAccount() override;

    bool isLogin() const override;
    void getUserInfo(KUserInfo &info) const override;
    void login(quintptr nParentWindow, const QString &strUserHint, const QString &strReason) override;

private:
    Q_DISABLE_COPY(KImpressAccount) // owns the sign-in window

    QString signedInUser() const;
    void setSignedInUser(const QString &user) const;

    QString m_strAccountFile;
    QPointer<QInputDialog> m_pSignInDialog;
};
