// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shellfolder.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

// Looks up the desktop folder through QStandardPaths, creates it if CSIDL_FLAG_CREATE is given,
// and copies it out as UTF-16.
extern "C" HRESULT SHGetFolderPathW(HWND, int folder, HANDLE, DWORD, LPWSTR path)
{
    if (!path)
        return E_INVALIDARG;
    // Cleared first, so the failures below leave an empty string.
    path[0] = 0;
    if ((folder & ~CSIDL_FLAG_CREATE) != CSIDL_DESKTOPDIRECTORY)
        return E_INVALIDARG;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        return E_FAIL;
    if (!QFileInfo(desktop).isDir()) {
        if (!(folder & CSIDL_FLAG_CREATE))
            return E_FAIL;
        if (!QDir().mkpath(desktop))
            return E_ACCESSDENIED;
    }
    const QString native = QDir::toNativeSeparators(desktop);
    // The terminator needs a unit too: 259 units fit, 260 are refused.
    if (native.size() >= MAX_PATH)
        return E_FAIL;
    std::copy_n(reinterpret_cast<const OLECHAR *>(native.utf16()), native.size(), path);
    path[native.size()] = 0;
    return S_OK;
}
