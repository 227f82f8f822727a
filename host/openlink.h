// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QUrl;
class QWidget;

// Opens a web page in the system's browser. Where none can open it, a note beside
// `from` says so and names the address, so the user can open it by hand; false then.
bool openLink(const QUrl &url, QWidget *from);
