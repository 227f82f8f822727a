// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpressaccount.h"

#include "kimpresstext.h"

#include <khostsettings.h>
#include <kuserinfo.h>
#include <kxmiddleware.h>

#include <QInputDialog>
#include <QSettings>

#include <algorithm>

namespace {

const QString UserKey = QStringLiteral("account/user");

} // namespace

KImpressAccount::KImpressAccount(const QString &accountFile)
    : m_strAccountFile(accountFile)
{
    shareSignedInUser(signedInUser());
}

KImpressAccount::~KImpressAccount()
{
    delete m_pSignInDialog;
}

bool KImpressAccount::isLogin() const
{
    return !signedInUser().isEmpty();
}

void KImpressAccount::getUserInfo(KUserInfo &info) const
{
    info.userId = signedInUser();
    info.userName = info.userId;
}

void KImpressAccount::login(quintptr nParentWindow, const QString &strUserHint, const QString &strReason)
{
    if (m_pSignInDialog) {
        m_pSignInDialog->raise();
        m_pSignInDialog->activateWindow();
        return;
    }
    QWidget *parent = nParentWindow ? QWidget::find(WId(nParentWindow)) : nullptr;
    if (!parent)
        parent = abiGetActiveKxMainWindow();
    m_pSignInDialog = new QInputDialog(parent);
    m_pSignInDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_pSignInDialog->setWindowModality(Qt::WindowModal);
    m_pSignInDialog->setWindowTitle(KImpressText::translate("KImpressAccount", "Sign in"));
    m_pSignInDialog->setLabelText(strReason.isEmpty()
                                      ? KImpressText::translate("KImpressAccount", "User name (empty to sign out):")
                                      : strReason);
    m_pSignInDialog->setTextValue(strUserHint.isEmpty() ? signedInUser() : strUserHint);
    QObject::connect(m_pSignInDialog, &QInputDialog::textValueSelected, [this](const QString &user) {
        setSignedInUser(user.trimmed());
        reportSignIn(isLogin());
    });
    QObject::connect(m_pSignInDialog, &QInputDialog::rejected, [this] { reportSignIn(false); });
    m_pSignInDialog->show();
}

void KImpressAccount::watchSignIns(QObject *context, std::function<void(bool)> onFinished)
{
    m_signInWatchers.emplace_back(context, std::move(onFinished));
}

void KImpressAccount::reportSignIn(bool signedIn)
{
    // A watcher may open another dialog or go away while it is told, so tell a copy.
    const auto watchers = m_signInWatchers;
    for (const auto &watcher : watchers) {
        if (watcher.first)
            watcher.second(signedIn);
    }
    m_signInWatchers.erase(std::remove_if(m_signInWatchers.begin(), m_signInWatchers.end(),
                                          [](const auto &watcher) { return !watcher.first; }),
                           m_signInWatchers.end());
}

QString KImpressAccount::signedInUser() const
{
    if (m_strAccountFile.isEmpty())
        return QString();
    return QSettings(m_strAccountFile, QSettings::IniFormat).value(UserKey).toString().trimmed();
}

void KImpressAccount::setSignedInUser(const QString &user) const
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
