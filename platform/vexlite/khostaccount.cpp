// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostaccount.h"

#include "kcoreapplication.h"
#include "klitestyle.h"
#include "ksigninaccount.h"

#include <khostsettings.h>

#include <QCoreApplication>
#include <QInputDialog>

namespace {

KSignInAccount *applicationAccount()
{
    auto *application = qobject_cast<KCoreApplication *>(QCoreApplication::instance());
    return application ? dynamic_cast<KSignInAccount *>(application->account()) : nullptr;
}

} // namespace

QString KHostAccount::signedInUser() const
{
    return KHostSettings::value(KHostSettings::SignedInUser).toString().trimmed();
}

void KHostAccount::setSignedInUser(const QString &user)
{
    // Explicitly empty, so that a user named in the environment or the settings file is signed out too.
    KHostSettings::setValue(KHostSettings::SignedInUser, user);
}

QInputDialog *KHostAccount::createSignInBox(QWidget *parent, const QString &strReason) const
{
    if (KCoreApplication::isHeadless())
        return nullptr;
    auto *box = new QInputDialog(parent);
    box->setWindowTitle(QCoreApplication::translate("KHostAccount", "Sign in"));
    box->setLabelText(strReason.isEmpty() ? QCoreApplication::translate("KHostAccount", "User name:") : strReason);
    // Qt's own words for the buttons come only with its translations, which may be missing.
    box->setOkButtonText(QCoreApplication::translate("KHostAccount", "Sign in"));
    box->setCancelButtonText(QCoreApplication::translate("KHostAccount", "Cancel"));
    // Drawn at the scale the host gives the plug-in's dialog, over which it opens.
    QFont font = box->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * KLiteStyle::dpiScale());
    else
        font.setPixelSize(qRound(font.pixelSize() * KLiteStyle::dpiScale()));
    box->setFont(font);
    return box;
}

void KHostAccount::signIn(const QString &user)
{
    if (KSignInAccount *account = applicationAccount())
        account->signIn(user);
}

void KHostAccount::signOut()
{
    if (KSignInAccount *account = applicationAccount())
        account->signOut();
}
