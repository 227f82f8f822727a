// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The package checker's verdict on an exported deck: pptx-check --picture-deck from the
// shared tools. Its picture-deck rule asks for PNG backgrounds, while exports store
// photographs as JPEG on purpose; that complaint about a JPEG part is left out, every
// other problem counts.
namespace KPictureDeckCheck {

// Empty when the package passes; the checker's whole output when it could not judge.
QStringList problems(const QString &toolsDir, const QString &package);

} // namespace KPictureDeckCheck
