// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shell's known-folder lookup. On Windows the system's; elsewhere ours, with the
// same signature and folder ids.

#ifdef _WIN32
#include <shlobj.h>
#else

#include <oleautomation.h>

typedef OLECHAR WCHAR;
typedef WCHAR *LPWSTR;
typedef void *HWND;
typedef void *HANDLE;

constexpr int MAX_PATH = 260;
constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
constexpr int CSIDL_FLAG_CREATE = 0x8000;
constexpr DWORD SHGFP_TYPE_CURRENT = 0;

// Writes the folder's path, NUL-terminated, into `path` (MAX_PATH units).
extern "C" __attribute__((visibility("default"))) HRESULT
SHGetFolderPathW(HWND owner, int folder, HANDLE token, DWORD flags, LPWSTR path);

#endif
