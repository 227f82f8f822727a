// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QInputDialog;
class QWidget;

// A host's part in the sign-in flow (KSignInAccount): where it keeps the signed-in user,
// and its sign-in box, in its own words and translations.
class KAccountHost
{
public:
    virtual ~KAccountHost() = default;

    // The user kept as signed in, trimmed; empty when nobody is.
    virtual QString signedInUser() const = 0;
    // Keeps `user` (trimmed) as signed in; an empty one signs out.
    virtual void setSignedInUser(const QString &user) = 0;
    // A new sign-in box over `parent` (null: none was given) telling why it is asked for
    // (`strReason`, or the host's own line where it is empty); null where the host shows
    // none, and signing in then does nothing.
    virtual QInputDialog *createSignInBox(QWidget *parent, const QString &strReason) const = 0;
};
