// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerrorinfo_p.h"

namespace {

// Carries the reason for a failed middleware call to its caller through the thread's COM error
// object. raise() installs the object, and the caller later fetches it and reads the description;
// the remaining getters answer with null or zero values.
const IID IID_IErrorInfo = {0x1CF2B120, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

// Gives the caller a new BSTR to free. Empty text becomes a null BSTR, which automation treats as
// an empty string.
HRESULT giveText(const QString &text, BSTR *out)
{
    if (!out)
        return E_POINTER;
    *out = text.isEmpty() ? nullptr : SysAllocString(reinterpret_cast<const OLECHAR *>(text.utf16()));
    return S_OK;
}

} // namespace

KErrorInfo::KErrorInfo(const QString &description)
    : m_strDescription(description)
{
}

void KErrorInfo::raise(const QString &description)
{
    auto *info = new KErrorInfo(description);
    SetErrorInfo(0, info);
    // SetErrorInfo took its own reference, so dropping this one leaves the thread's as the last.
    info->Release();
}

HRESULT KErrorInfo::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Both ids get the same IErrorInfo pointer, as COM identity requires for IUnknown.
    if (riid != IID_IUnknown && riid != IID_IErrorInfo)
        return E_NOINTERFACE;
    *object = static_cast<IErrorInfo *>(this);
    AddRef();
    return S_OK;
}

HRESULT KErrorInfo::GetGUID(GUID *guid)
{
    if (!guid)
        return E_POINTER;
    *guid = IID_NULL;
    return S_OK;
}

HRESULT KErrorInfo::GetSource(BSTR *source)
{
    return giveText(QString(), source);
}

HRESULT KErrorInfo::GetDescription(BSTR *description)
{
    return giveText(m_strDescription, description);
}

HRESULT KErrorInfo::GetHelpFile(BSTR *helpFile)
{
    return giveText(QString(), helpFile);
}

HRESULT KErrorInfo::GetHelpContext(DWORD *helpContext)
{
    if (!helpContext)
        return E_POINTER;
    *helpContext = 0;
    return S_OK;
}
