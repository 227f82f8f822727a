// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kmodulepath_p.h"

#include <windows.h>

bool readModuleFileName(char16_t *buffer, int capacity)
{
    HMODULE module = nullptr;
    // Found by an address inside this library, without taking a reference on it.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&readModuleFileName), &module))
        return false;
    const DWORD length = GetModuleFileNameW(module, reinterpret_cast<wchar_t *>(buffer), DWORD(capacity));
    // A name that fills the whole buffer has been cut off.
    return length > 0 && length < DWORD(capacity);
}
