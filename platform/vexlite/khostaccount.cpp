// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostaccount.h"

#include "kcoreapplication.h"
#include "klitestyle.h"
#include "kuserinfo.h"

#include <khostsettings.h>

#include <QCoreApplication>
#include <QInputDialog>
#include <QWidget>

KHostAccount::KHostAccount() = default;

KHostAccount::~KHostAccount()
{
    delete m_pSignInDialog;
}

bool KHostAccount::isLogin() const
{
    return !signedInUser().isEmpty();
}

void KHostAccount::getUserInfo(KUserInfo &info) const
{
    info.userId = signedInUser();
    info.userName = info.userId;
}

void KHostAccount::login(quintptr nParentWindow, const QString &strUserHint, const QString &strReason)
{
    if (KCoreApplication::isHeadless())
        return;
    if (m_pSignInDialog) {
        m_pSignInDialog->raise();
        m_pSignInDialog->activateWindow();
        return;
    }
    QWidget *parent = nParentWindow ? QWidget::find(WId(nParentWindow)) : nullptr;
    m_pSignInDialog = new QInputDialog(parent);
    m_pSignInDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_pSignInDialog->setWindowTitle(QCoreApplication::translate("KHostAccount", "Sign in"));
    m_pSignInDialog->setLabelText(strReason.isEmpty() ? QCoreApplication::translate("KHostAccount", "User name:") : strReason);
    m_pSignInDialog->setTextValue(strUserHint);
    // Drawn at the scale the host gives the plug-in's dialog, over which it opens.
    QFont font = m_pSignInDialog->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * KLiteStyle::dpiScale());
    else
        font.setPixelSize(qRound(font.pixelSize() * KLiteStyle::dpiScale()));
    m_pSignInDialog->setFont(font);
    QObject::connect(m_pSignInDialog, &QInputDialog::textValueSelected, &KHostAccount::signIn);
    QObject::connect(m_pSignInDialog, &QInputDialog::rejected, [] { reportLogin(false); });
    m_pSignInDialog->show();
}

void KHostAccount::signIn(const QString &user)
{
    if (!user.trimmed().isEmpty())
        KHostSettings::setValue(KHostSettings::SignedInUser, user.trimmed());
    reportLogin(!signedInUser().isEmpty());
}

void KHostAccount::reportLogin(bool signedIn)
{
    if (auto *application = qobject_cast<KCoreApplication *>(QCoreApplication::instance()))
        emit application->loginFinished(signedIn);
}

void KHostAccount::signOut()
{
    // Explicitly empty, so that a user named in the environment or the settings file is signed out too.
    KHostSettings::setValue(KHostSettings::SignedInUser, QString());
}

QString KHostAccount::signedInUser()
{
    return KHostSettings::value(KHostSettings::SignedInUser).toString().trimmed();
}
