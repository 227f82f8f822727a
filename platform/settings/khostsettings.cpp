// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostsettings.h"

#include <QHash>
#include <QtGlobal>

namespace {

QHash<QByteArray, QVariant> &explicitValues()
{
    static QHash<QByteArray, QVariant> values;
    return values;
}

} // namespace

namespace KHostSettings {

QVariant value(const char *key, const QVariant &fallback)
{
    const auto found = explicitValues().constFind(key);
    if (found != explicitValues().constEnd())
        return found.value();
    const QByteArray variable = "VANTILE_" + QByteArray(key).toUpper();
    if (qEnvironmentVariableIsSet(variable.constData()))
        return qEnvironmentVariable(variable.constData());
    return fallback;
}

void setValue(const char *key, const QVariant &value)
{
    explicitValues().insert(key, value);
}

void reset(const char *key)
{
    explicitValues().remove(key);
}

} // namespace KHostSettings
