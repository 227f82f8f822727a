// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kaccount.h>

#include <QPointer>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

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
    // Calls onFinished, while `context` lives, each time the sign-in window closes.
    void watchSignIns(QObject *context, std::function<void(bool)> onFinished);

private:
    static void shareSignedInUser(const QString &user);
    Q_DISABLE_COPY(KImpressAccount) // owns the sign-in window

    QString signedInUser() const;
    void setSignedInUser(const QString &user) const;
    void reportSignIn(bool signedIn);

    QString m_strAccountFile;
    QPointer<QInputDialog> m_pSignInDialog;
    std::vector<std::pair<QPointer<QObject>, std::function<void(bool)>>> m_signInWatchers;
};
