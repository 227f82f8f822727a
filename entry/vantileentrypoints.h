// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>

// The two functions a host calls to start the plug-in, exported under these plain names.
#ifdef _WIN32
#define VANTILE_ENTRY_CALL __stdcall
#define VANTILE_ENTRY_EXPORT __declspec(dllexport)
#else
#define VANTILE_ENTRY_CALL
#define VANTILE_ENTRY_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// Opens a new export dialog over the host's active main window. Only "source" of the
// host's parameters is read; the map stays the caller's.
VANTILE_ENTRY_EXPORT void VANTILE_ENTRY_CALL trigger(const QMap<QString, QVariant> &params);

// The host's message form of trigger: `text` is the address of a NUL-terminated UTF-16
// launch source, taken as "source". The arguments are pointer-sized, so that an address
// fits on 64-bit hosts; the other four are ignored. Always 100.
VANTILE_ENTRY_EXPORT std::int32_t VANTILE_ENTRY_CALL AcceptHostMessage(std::uintptr_t first, std::uintptr_t second,
                                                                       std::uintptr_t text, std::uintptr_t fourth,
                                                                       std::uintptr_t fifth);
}

// What a host resolves the names to.
using KTriggerFunction = void(VANTILE_ENTRY_CALL *)(const QMap<QString, QVariant> &);
using KAcceptHostMessageFunction = std::int32_t(VANTILE_ENTRY_CALL *)(std::uintptr_t, std::uintptr_t, std::uintptr_t,
                                                                      std::uintptr_t, std::uintptr_t);
