// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a picture deck may do with the address of a link: open web pages and write mail,
// and nothing that reaches the disk, runs a program or hides what it does.
struct KLinkAddress
{
    enum Verdict {
        Kept,
        // A file, a program, a script, another document: any scheme but http, https and mailto.
        NotWebOrMail,
        // A web or mail address no program can open as it is: no host, no recipient.
        Malformed,
        // A web address with a user name or password, which can pass one place off as another.
        WithCredentials,
        // A line break or another control character, which can add lines to a mail or a request.
        WithControlCharacters,
    };

    Verdict verdict = NotWebOrMail;
    // The address as kept: without spaces around it, and a mail address with no fields
    // but cc, subject and body (some mail programs attach a file named in attach=).
    QString strAddress;
    bool bFieldsDropped = false; // of a mail address that is kept

    // Schemes in any letters, as every program reads them.
    static KLinkAddress judge(const QString &address);
    // Whether a picture deck may carry the address exactly as it is.
    static bool isSafe(const QString &address);
};
