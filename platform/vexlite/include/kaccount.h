// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QString;
struct KUserInfo;

// The suite's account, reached through KCoreApplication::account().
class KAccount
{
public:
    virtual ~KAccount();

    virtual bool isLogin() const = 0;
    virtual void getUserInfo(KUserInfo &info) const = 0;
    // Starts the sign-in flow and returns before it ends. nParentWindow is the native
    // window to put the sign-in window over (0: none), strUserHint a user name to offer,
    // strReason a line telling the user why the sign-in is asked for; both may be empty.
    virtual void login(quintptr nParentWindow, const QString &strUserHint, const QString &strReason) = 0;
};
