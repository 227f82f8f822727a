// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plug-in library that only records how the host calls it; built once with both entry
// points and once without AcceptHostMessage.
#include <QStringList>
#include <QVariantMap>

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

extern "C" Q_DECL_EXPORT void trigger(const QVariantMap &parameters)
{
    calls() << QStringLiteral("trigger source=") + parameters.value(QStringLiteral("source")).toString();
}

#ifndef KFAKEPLUGIN_WITHOUT_ACCEPT
extern "C" Q_DECL_EXPORT int AcceptHostMessage(int, int, const char16_t *text, int, int)
{
    calls() << QStringLiteral("AcceptHostMessage text=") + QString::fromUtf16(text);
    return 100;
}
#endif
