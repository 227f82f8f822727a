// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What the host process itself tells its middleware.
namespace KxMiddlewareHost {
void setActiveMainWindow(QWidget *window);
// Whether IKApplication answers for the document-open interface (it does unless told
// otherwise), so that callers can be tried against a host without it.
void setDocumentOpenerOffered(bool offered);
}
