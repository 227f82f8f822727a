// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Characters XML 1.0 does not allow, which a careless program writes into a deck (control
// characters pasted into a title, say) and which make LibreOffice abort on the deck, or
// draw a slide blank, rather than refuse one part.
namespace KXmlCharacters {

// The part without them: control characters other than tab, line feed and carriage return,
// U+FFFE and U+FFFF, surrogates, bytes that are no UTF-8, and character references to any
// of these. A part that declares another encoding loses only its control bytes and such
// references; one in UTF-16 comes back as it is. `changed` tells whether anything went.
QByteArray withoutForbidden(const QByteArray &part, bool *changed);

} // namespace KXmlCharacters
