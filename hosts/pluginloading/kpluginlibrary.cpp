// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpluginlibrary.h"

#include <khostsettings.h>
#include <vantileentrypoints.h>

#include <QCoreApplication>
#include <QDir>

// Finds the plug-in library, loads it and calls its two entry points through untyped pointers that
// are cast at the call. load() comes first: until it succeeds, trigger() does nothing and
// acceptHostMessage() returns 0.
QString KPluginLibrary::defaultPath()
{
    const QString configured = KHostSettings::value(KHostSettings::PluginLibrary).toString();
    if (!configured.isEmpty())
        return configured;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libvantile.so"));
}

bool KPluginLibrary::load(const QString &path)
{
    // Cleared first, so that after a failed load isLoaded() is false and no pointer of an earlier
    // library is called.
    m_pTrigger = nullptr;
    m_pAcceptHostMessage = nullptr;
    m_library.setFileName(path);
    if (!m_library.load()) {
        m_strError = QCoreApplication::translate("KPluginLibrary", "The plug-in library %1 cannot be loaded: %2")
                         .arg(QDir::toNativeSeparators(path), m_library.errorString());
        return false;
    }
    const QFunctionPointer trigger = m_library.resolve("trigger");
    const QFunctionPointer accept = m_library.resolve("AcceptHostMessage");
    // Both names are collected before failing, so that one message can list them together, as in
    // "trigger, AcceptHostMessage".
    QStringList missing;
    if (!trigger)
        missing << QStringLiteral("trigger");
    if (!accept)
        missing << QStringLiteral("AcceptHostMessage");
    if (!missing.isEmpty()) {
        m_strError = QCoreApplication::translate("KPluginLibrary", "The plug-in library %1 does not export %2")
                         .arg(QDir::toNativeSeparators(path), missing.join(QStringLiteral(", ")));
        return false;
    }
    // Stored only once both are found: the object never offers one entry point without the other.
    m_pTrigger = trigger;
    m_pAcceptHostMessage = accept;
    m_strError.clear();
    return true;
}

void KPluginLibrary::trigger(const QVariantMap &parameters) const
{
    if (m_pTrigger)
        reinterpret_cast<KTriggerFunction>(m_pTrigger)(parameters);
}

int KPluginLibrary::acceptHostMessage(const QString &source) const
{
    // The same 0 may also be the plug-in's answer, so a caller that must tell them apart asks
    // isLoaded().
    if (!m_pAcceptHostMessage)
        return 0;
    // The text travels as UTF-16 up to its terminating NUL, which utf16() provides.
    return reinterpret_cast<KAcceptHostMessageFunction>(m_pAcceptHostMessage)(
        0, 0, reinterpret_cast<std::uintptr_t>(source.utf16()), 0, 0);
}
