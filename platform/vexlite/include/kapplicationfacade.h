// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class KAccount;
class KDcInfoC;
class QObject;

// What a plug-in asks of the host application beyond Qt's application object: the
// suite's account, the product's version and the usage-event collector. A host whose Qt
// application object is not its own (a program that embeds Qt for its interface) still
// answers through this.
class KApplicationFacade
{
public:
    virtual ~KApplicationFacade();

    virtual QString productVersion() const = 0;
    // Null when the host has no account.
    virtual KAccount *account() = 0;
    virtual KDcInfoC *eventCollector();
    // Calls onFinished on the GUI thread, while `context` lives, each time a sign-in that
    // the account's login() started ends: signed in, or not (cancelled). A host that
    // cannot tell never calls it.
    virtual void watchSignIns(QObject *context, std::function<void(bool)> onFinished);

    // The host's facade: its KCoreApplication when that is the Qt application object,
    // else the one the host process registered; without either, one with no account and
    // no version that still collects events. Never null.
    static KApplicationFacade *instance();
};
