// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Impress host's own texts (its message boxes, the sign-in box) in the user's
// language. They are read without a QCoreApplication as well: inside LibreOffice under
// an interface other than Qt's there is none, and the extension still has messages to
// give there. The plug-in brings its own texts.
class KImpressText
{
public:
    static QString translate(const char *context, const char *sourceText);
};
