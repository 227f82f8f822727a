// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

#include <atomic>

// Reference counting shared by every object the host hands out. The live count lets
// a host (and its tests) see whether a client released everything it obtained.
class KComObject
{
public:
    static int aliveCount();

protected:
    KComObject();
    virtual ~KComObject();
    ULONG addReference();
    ULONG releaseReference();

private:
    KComObject(const KComObject &) = delete;
    KComObject &operator=(const KComObject &) = delete;

    std::atomic<ULONG> m_nReferences{1};
};
