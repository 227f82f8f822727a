// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLibrary>
#include <QString>
#include <QVariantMap>

// The plug-in library as the host loads it: only its two exported entry points are
// used. The library stays loaded until the process ends, since the windows it opens
// run its code for as long as they live.
class KPluginLibrary
{
public:
    // The library of the host option "plugin_library", else libvantile.so beside the program.
    static QString defaultPath();

    // Loads the library and resolves both entry points; false, with errorString(), when
    // the library or one of them is missing.
    bool load(const QString &path);
    bool isLoaded() const { return m_pTrigger && m_pAcceptHostMessage; }
    QString path() const { return m_library.fileName(); }
    QString errorString() const { return m_strError; }

    void trigger(const QVariantMap &parameters) const;
    int acceptHostMessage(const QString &source) const;

private:
    QLibrary m_library;
    // Cast to their own types where they are called.
    QFunctionPointer m_pTrigger = nullptr;
    QFunctionPointer m_pAcceptHostMessage = nullptr;
    QString m_strError;
};
