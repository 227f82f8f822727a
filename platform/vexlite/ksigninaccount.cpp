// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ksigninaccount.h"

#include "kaccounthost.h"
#include "kuserinfo.h"

#include <QInputDialog>
#include <QWidget>

// Keeps the sign-in state in the host rather than here: an empty user name there means signed out.
// login() shows a box without waiting for it, and the outcome arrives later through
// signInFinished.
KSignInAccount::KSignInAccount(KAccountHost &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

KSignInAccount::~KSignInAccount()
{
    delete m_pSignInDialog;
}

bool KSignInAccount::isLogin() const
{
    return !m_host.signedInUser().isEmpty();
}

void KSignInAccount::getUserInfo(KUserInfo &info) const
{
    info.userId = m_host.signedInUser();
    info.userName = info.userId;
}

void KSignInAccount::login(quintptr nParentWindow, const QString &strUserHint, const QString &strReason)
{
    // While a box is open, a further call only brings it forward; its new hint and reason are
    // ignored.
    if (m_pSignInDialog) {
        m_pSignInDialog->raise();
        m_pSignInDialog->activateWindow();
        return;
    }
    QWidget *parent = nParentWindow ? QWidget::find(WId(nParentWindow)) : nullptr;
    m_pSignInDialog = m_host.createSignInBox(parent, strReason);
    // No box means no signInFinished from this call.
    if (!m_pSignInDialog)
        return;
    m_pSignInDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_pSignInDialog->setTextValue(strUserHint.isEmpty() ? m_host.signedInUser() : strUserHint);
    connect(m_pSignInDialog, &QInputDialog::textValueSelected, this, &KSignInAccount::signIn);
    connect(m_pSignInDialog, &QInputDialog::rejected, this, [this] { emit signInFinished(false); });
    m_pSignInDialog->show();
}

void KSignInAccount::signIn(const QString &user)
{
    // Input of "  " is trimmed to an empty name, and isLogin() then asks the host for the result
    // to report.
    m_host.setSignedInUser(user.trimmed());
    emit signInFinished(isLogin());
}

void KSignInAccount::signOut()
{
    // Emits no signal itself.
    m_host.setSignedInUser(QString());
}
