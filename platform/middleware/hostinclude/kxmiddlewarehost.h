// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class KHostDocument;
class QString;
class QWidget;

// Opens a file for the document-open interface and gives the document it became, the
// active one; null, with a reason, when it cannot be opened.
using KDocumentOpenHandler = std::function<std::shared_ptr<KHostDocument>(const QString &path, QString *errorMessage)>;

// What the host process itself tells its middleware.
namespace KxMiddlewareHost {
void setActiveMainWindow(QWidget *window);
// Whether IKApplication answers for the document-open interface (it does unless told
// otherwise), so that callers can be tried against a host without it.
void setDocumentOpenerOffered(bool offered);
// For a host that shows its documents in a program of its own; unset (or empty), a file
// is opened in the host's object model (KHostApplication::openPresentation).
void setDocumentOpenHandler(KDocumentOpenHandler handler);
}
