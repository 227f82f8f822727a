// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/drawing/XDrawPage.hpp>

#include <QStringList>

// The font families a slide's text asks for, read from the live document as a deck file's
// text runs give them, so that the host can say which ones the pictures were drawn
// without.
class KImpressFonts
{
public:
    static QStringList requestedBy(const css::uno::Reference<css::drawing::XDrawPage> &slide);
};
