// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpressaccount.h"

#include <kuserinfo.h>
#include <kxmiddleware.h>

#include <QCoreApplication>
#include <QInputDialog>
#include <QSettings>

namespace {

// Keeps the signed-in user's name as one value in an INI file and asks for it in a dialog that
// does not block the caller. The name is not cached: queries read the file again, so an accepted
// dialog shows at the next call. Without a file path, reads find nobody and writes are dropped.
const QString UserKey = QStringLiteral("account/user");

} // namespace

KImpressAccount::KImpressAccount(const QString &accountFile)
    : m_strAccountFile(accountFile)
{
}

KImpressAccount::~KImpressAccount()
{
    // The QPointer is already null if the dialog deleted itself on closing. Deleting an open one
    // also ends its connection, whose lambda holds this account.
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
    // One dialog at a time: a second request brings the open one forward, and its hint and reason
    // are ignored.
    if (m_pSignInDialog) {
        m_pSignInDialog->raise();
        m_pSignInDialog->activateWindow();
        return;
    }
    // QWidget::find knows only this process's Qt widgets, so a foreign handle falls back to the
    // active main window, as zero does.
    QWidget *parent = nParentWindow ? QWidget::find(WId(nParentWindow)) : nullptr;
    if (!parent)
        parent = abiGetActiveKxMainWindow();
    m_pSignInDialog = new QInputDialog(parent);
    // Deletion on close clears the QPointer, which lets a later login create a new dialog.
    m_pSignInDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_pSignInDialog->setWindowModality(Qt::WindowModal);
    m_pSignInDialog->setWindowTitle(QCoreApplication::translate("KImpressAccount", "Sign in"));
    m_pSignInDialog->setLabelText(strReason.isEmpty()
                                      ? QCoreApplication::translate("KImpressAccount", "User name (empty to sign out):")
                                      : strReason);
    m_pSignInDialog->setTextValue(strUserHint.isEmpty() ? signedInUser() : strUserHint);
    // Emitted only when the dialog is accepted, so cancelling keeps the current user. Input of
    // blanks alone trims to empty and signs out.
    QObject::connect(m_pSignInDialog, &QInputDialog::textValueSelected,
                     [this](const QString &user) { setSignedInUser(user.trimmed()); });
    m_pSignInDialog->show();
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
}
