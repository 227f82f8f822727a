// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpressaccount.h"

#include "kimpresstext.h"

#include <khostsettings.h>
#include <kxmiddleware.h>

#include <QInputDialog>
#include <QSettings>

namespace {

const QString UserKey = QStringLiteral("account/user");

} // namespace

KImpressAccount::KImpressAccount(const QString &accountFile)
    : m_strAccountFile(accountFile)
{
    shareSignedInUser(signedInUser());
}

QInputDialog *KImpressAccount::createSignInBox(QWidget *parent, const QString &strReason) const
{
    if (!parent)
        parent = abiGetActiveKxMainWindow();
    auto *box = new QInputDialog(parent);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(KImpressText::translate("KImpressAccount", "Sign in"));
    box->setLabelText(strReason.isEmpty() ? KImpressText::translate("KImpressAccount", "User name (empty to sign out):")
                                          : strReason);
    return box;
}

QString KImpressAccount::signedInUser() const
{
    if (m_strAccountFile.isEmpty())
        return QString();
    return QSettings(m_strAccountFile, QSettings::IniFormat).value(UserKey).toString().trimmed();
}

void KImpressAccount::setSignedInUser(const QString &user)
{
    if (m_strAccountFile.isEmpty())
        return;
    QSettings settings(m_strAccountFile, QSettings::IniFormat);
    if (user.isEmpty())
        settings.remove(UserKey);
    else
        settings.setValue(UserKey, user);
    shareSignedInUser(user);
}

void KImpressAccount::shareSignedInUser(const QString &user)
{
    // The cloud service answers only for the user the host says is signed in; without
    // this it would look for one in the host settings file and refuse every backup.
    KHostSettings::setValue(KHostSettings::SignedInUser, user);
}
