// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What happens when the host loads and unloads the plug-in library.
#include <kpluginname.h>
#include <kpluginresources.h>

namespace {

// Constructed while the library loads, before the host can reach an entry point,
// and destroyed while it unloads.
class KLibraryInit
{
public:
    KLibraryInit()
    {
        pluginName();
        registerPluginResources();
    }

    ~KLibraryInit() { unregisterPluginResources(); }
};

const KLibraryInit s_libraryInit;

} // namespace
