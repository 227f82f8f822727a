// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpluginresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the rcc functions and must not appear inside a namespace;
// it also makes the linker keep the resource objects of the static library.
void registerPluginResources()
{
    Q_INIT_RESOURCE(vantile);
    Q_INIT_RESOURCE(vantile_icons);
}

void unregisterPluginResources()
{
    Q_CLEANUP_RESOURCE(vantile_icons);
    Q_CLEANUP_RESOURCE(vantile);
}
