// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdocumentopener_p.h"

#include <khostapplication.h>

#include <QString>

// Turns a request naming a file into a presentation object for the caller. One process-wide
// handler, empty until the host sets it, takes the path first; without it the host's object model
// opens the file. A failed open leaves its reason with the host, since the returned HRESULT
// carries no text.
KDocumentOpenHandler &KDocumentOpener::handler()
{
    static KDocumentOpenHandler handler;
    return handler;
}

HRESULT KDocumentOpener::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    if (riid != IID_IUnknown && riid != IID_IKDocumentOpener) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IKDocumentOpener *>(this);
    AddRef();
    return S_OK;
}

HRESULT KDocumentOpener::openDocument(KOpenDocumentParam *param, IUnknown **document)
{
    if (!document)
        return E_POINTER;
    *document = nullptr;
    if (!param || !param->pFile || !param->pFile->bstrPath)
        return E_INVALIDARG;
    const KOpenFileArgument &file = *param->pFile;
    // The length comes from the BSTR's own prefix rather than from a search for the closing NUL.
    const QString path = QString::fromUtf16(file.bstrPath, int(SysStringLen(file.bstrPath)));
    KHostApplication &host = KHostApplication::instance();
    QString error;
    const KDocumentOpenHandler &open = handler();
    const auto opened = open ? open(path, &error) : host.openPresentation(path, &error);
    if (!opened) {
        host.setLastError(error);
        return E_FAIL;
    }
    *document = host.createPresentationObject(opened);
    return S_OK;
}
