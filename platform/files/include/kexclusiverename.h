// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Gives the finished file at `from` the name `to`, but only if nothing has that name
// yet: of two processes that finish the same name at once, exactly one wins. False,
// with `exists` telling whether the name was taken and `reason` the system's words, if
// the file keeps its old name. QSaveFile is no substitute: its commit replaces the target.
bool renameWithoutReplacing(const QString &from, const QString &to, bool *exists, QString *reason);
