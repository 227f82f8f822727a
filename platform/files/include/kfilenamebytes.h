// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// File names as the system has them, bytes, carried through text without loss. A name
// need not be valid UTF-8 ("d\xe9ck.pptx" from an older system); Qt's own file names
// would turn such bytes into U+FFFD and then name another file. Here every byte that is
// not part of valid UTF-8 becomes the code point U+DC00 + byte, and back.

// UTF-8 text, with each stray byte kept as U+DC00 + byte.
QString decodeFileName(const QByteArray &bytes);
// The bytes decodeFileName() took text from; other text as UTF-8.
QByteArray encodeFileName(const QString &name);
