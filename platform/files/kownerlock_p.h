// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file in a private folder whose lock tells a live owner from a dead one: the owner
// holds an flock on it for the folder's whole life, and the kernel drops that lock when
// the owner dies, in whatever process namespace it ran. It appears only once locked, so
// a folder without it is being made or predates the lock; neither is swept. A QLockFile
// would not do: it calls a lock stale by the process id and host name it records, which
// tell nothing across process namespaces, where the same id names another process.
inline constexpr const char OwnerLockName[] = ".owner";
inline constexpr const char OwnerLockDraftName[] = ".owner-draft";
// The lock file's text: the program of the converter the owner started on the folder,
// if any, so that a later run can tell that converter from any other process.
inline constexpr const char ConverterLine[] = "converter=";
