// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kxmiddleware.h>

#include "kxmiddlewarehost.h"

#include <kcomobject.h>

// Opens files in the host for a caller of the document-open interface; one object per
// QueryInterface, gone with its last reference.
class KDocumentOpener final : public IKDocumentOpener, private KComObject
{
public:
    KDocumentOpener() = default;

    HRESULT QueryInterface(REFIID riid, void **object) override;
    ULONG AddRef() override { return addReference(); }
    ULONG Release() override { return releaseReference(); }

    HRESULT openDocument(KOpenDocumentParam *param, IUnknown **document) override;

    // What KxMiddlewareHost::setDocumentOpenHandler set.
    static KDocumentOpenHandler &handler();
};
