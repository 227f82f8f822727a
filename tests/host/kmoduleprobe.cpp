// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the plug-in library: the plug-in's host code in a loadable module
// that a test copies into a folder of its choosing, so that the module's own path
// (and the "mui" folder beside it) is the test's to arrange.
#include <klocalizedresources.h>
#include <kmodulepath.h>

extern "C" {

Q_DECL_EXPORT void probeModuleFilePath(QString *path)
{
    *path = getModuleFilePath();
}

Q_DECL_EXPORT void probeLocalizedFilePath(const QString *fileName, QString *path)
{
    *path = getLocalizedFilePath(*fileName);
}

Q_DECL_EXPORT void *probeOpenLocalizedResources()
{
    return new KLocalizedResources;
}

Q_DECL_EXPORT void probeCloseLocalizedResources(void *resources)
{
    delete static_cast<KLocalizedResources *>(resources);
}

} // extern "C"
