// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plug-in library that only records how the host calls it; built once with both entry
// points and once without AcceptHostMessage.
#include <vantileentrypoints.h>

#include <QStringList>

namespace {

QStringList &calls()
{
    static QStringList recorded;
    return recorded;
}

} // namespace

extern "C" Q_DECL_EXPORT QStringList *fakePluginCalls()
{
    return &calls();
}

void VANTILE_ENTRY_CALL trigger(const QMap<QString, QVariant> &parameters)
{
    calls() << QStringLiteral("trigger source=") + parameters.value(QStringLiteral("source")).toString();
}

#ifndef KFAKEPLUGIN_WITHOUT_ACCEPT
std::int32_t VANTILE_ENTRY_CALL AcceptHostMessage(std::uintptr_t, std::uintptr_t, std::uintptr_t text,
                                                  std::uintptr_t, std::uintptr_t)
{
    calls() << QStringLiteral("AcceptHostMessage text=") + QString::fromUtf16(reinterpret_cast<const char16_t *>(text));
    return 100;
}
#endif
