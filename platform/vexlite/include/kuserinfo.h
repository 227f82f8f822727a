// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the account tells about the signed-in user; empty when nobody is signed in.
struct KUserInfo
{
    QString userId;
    QString userName;
};
