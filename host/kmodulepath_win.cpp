// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kmodulepath_p.h"

#include <vector>

#include <windows.h>

namespace {

// Long paths (\\?\ names, or long-path-aware systems) reach this many UTF-16 units.
constexpr DWORD LongestModulePath = 32768;

} // namespace

QString readModuleFileName()
{
    HMODULE module = nullptr;
    // Found by an address inside this library, without taking a reference on it.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&readModuleFileName), &module))
        return QString();
    // A name that fills the whole buffer has been cut off: try again with more room.
    for (DWORD capacity = MAX_PATH; capacity <= LongestModulePath; capacity *= 2) {
        std::vector<wchar_t> buffer(capacity);
        const DWORD length = GetModuleFileNameW(module, buffer.data(), capacity);
        if (length == 0)
            return QString();
        if (length < capacity)
            return QString::fromWCharArray(buffer.data(), int(length));
    }
    return QString();
}
