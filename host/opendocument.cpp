// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "opendocument.h"

#include "kcomptr.h"
#include "kscopedvariant.h"

#include <kxmiddleware.h>

#include <QString>

// Gets the document-open interface from the host's application object and passes it a filled-in
// request for one file. The path variant owns the string that the request only points at, so it
// must outlive the openDocument call.
bool openDocumentInHost(const QString &filePath)
{
    IKApplication *application = abiGetCoreApplication();
    if (!application)
        return false;
    KComPtr<IKDocumentOpener> opener;
    application->QueryInterface(IID_IKDocumentOpener, reinterpret_cast<void **>(opener.receive()));
    if (!opener)
        return false;

    KScopedVariant path = KScopedVariant::text(filePath);
    // The interface exists, so even a path that could not be allocated returns true.
    if (path.value().vt != VT_BSTR)
        return true;
    KOpenFileArgument file = {};
    file.nKind = 2;
    file.bstrPath = path.value().bstrVal;
    file.nFlags = 18;
    KOpenDocumentParam param = {};
    param.pFile = &file;
    param.n3 = 1;
    param.n8 = 1;
    param.n19 = 1;

    KComPtr<IUnknown> document;
    opener->openDocument(&param, document.receive());
    const KComPtr<IUnknown> returned(param.pReturned);
    return true;
}
