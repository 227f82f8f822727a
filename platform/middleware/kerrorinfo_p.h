// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <kcomobject.h>

#include <QString>

// Why a middleware call failed, in the host's words, for the caller to fetch with
// GetErrorInfo; gone with its last reference.
class KErrorInfo final : public IErrorInfo, private KComObject
{
public:
    // Makes one with `description` the calling thread's error object.
    static void raise(const QString &description);

    HRESULT QueryInterface(REFIID riid, void **object) override;
    ULONG AddRef() override { return addReference(); }
    ULONG Release() override { return releaseReference(); }

    HRESULT GetGUID(GUID *guid) override;
    HRESULT GetSource(BSTR *source) override;
    HRESULT GetDescription(BSTR *description) override;
    HRESULT GetHelpFile(BSTR *helpFile) override;
    HRESULT GetHelpContext(DWORD *helpContext) override;

private:
    explicit KErrorInfo(const QString &description);

    QString m_strDescription;
};
