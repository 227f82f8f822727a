// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shellfolder.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace {

// A Windows desktop always exists; here many users have none. Where files are put on
// the desktop, they go to the desktop if there is one, else to the documents folder,
// else to the home folder. Asking to create the folder makes none: a folder the user
// did not make must not appear because a file was saved.
QString desktopFolder()
{
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QString();
}

} // namespace

extern "C" HRESULT SHGetFolderPathW(HWND, int folder, HANDLE, DWORD, LPWSTR path)
{
    if (!path)
        return E_INVALIDARG;
    path[0] = 0;
    if ((folder & ~CSIDL_FLAG_CREATE) != CSIDL_DESKTOPDIRECTORY)
        return E_INVALIDARG;
    const QString desktop = desktopFolder();
    if (desktop.isEmpty())
        return E_FAIL;
    const QString native = QDir::toNativeSeparators(desktop);
    if (native.size() >= MAX_PATH)
        return E_FAIL;
    std::copy_n(reinterpret_cast<const OLECHAR *>(native.utf16()), native.size(), path);
    path[native.size()] = 0;
    return S_OK;
}
