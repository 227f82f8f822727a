// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "klinklessdisk.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

// Replaces link() and renameat2() for the test process, steered by one atomic setting that the
// guard's constructor writes and its destructor resets. Each replacement checks the setting first
// and either fails with an errno or passes the call on to the system's function.
std::atomic<int> g_refusal{KLinklessDisk::NoRefusal};

template<typename Function>
Function systemFunction(const char *name)
{
    // RTLD_NEXT skips this program's own definition; an ordinary lookup could find the replacement
    // again and recurse.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

KLinklessDisk::KLinklessDisk(Refusal refusal)
{
    g_refusal = refusal;
}

KLinklessDisk::~KLinklessDisk()
{
    // Resets to NoRefusal, not to an earlier guard's value, so only one guard may live at a time.
    g_refusal = NoRefusal;
}

// Defined in the test program, so that the libraries it loads call these rather than the C library's.
extern "C" int link(const char *from, const char *to)
{
    if (g_refusal != KLinklessDisk::NoRefusal) {
        errno = EPERM;
        return -1;
    }
    static const auto systemLink = systemFunction<int (*)(const char *, const char *)>("link");
    return systemLink(from, to);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    if (g_refusal == KLinklessDisk::NoHardLinksNorExclusiveRename && (flags & RENAME_NOREPLACE)) {
        errno = EINVAL;
        return -1;
    }
    static const auto systemRename =
        systemFunction<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return systemRename(fromFolder, from, toFolder, to, flags);
}
