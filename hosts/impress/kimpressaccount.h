// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kaccounthost.h>

#include <QString>

// LibreOffice's part in the account: the signed-in user is kept in a file of the
// LibreOffice user profile, so that it follows the profile rather than the machine.
// Its sign-in box says that a blank name signs out.
class KImpressAccount : public KAccountHost
{
public:
    // accountFile lies in the profile; empty leaves everybody signed out.
    explicit KImpressAccount(const QString &accountFile);

    QString signedInUser() const override;
    void setSignedInUser(const QString &user) override;
    QInputDialog *createSignInBox(QWidget *parent, const QString &strReason) const override;

private:
    static void shareSignedInUser(const QString &user);

    QString m_strAccountFile;
};
