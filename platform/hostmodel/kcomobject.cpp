// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcomobject.h"

namespace {
// Counts live COM objects across the process and gives each its reference counting, with the last
// release deleting the object.
std::atomic<int> g_aliveObjects{0};
}

int KComObject::aliveCount()
{
    return g_aliveObjects.load();
}

KComObject::KComObject()
{
    ++g_aliveObjects;
}

KComObject::~KComObject()
{
    --g_aliveObjects;
}

ULONG KComObject::addReference()
{
    return ++m_nReferences;
}

ULONG KComObject::releaseReference()
{
    // The count is kept in a local because the member is gone after the deletion.
    const ULONG left = --m_nReferences;
    if (left == 0)
        delete this;
    return left;
}
