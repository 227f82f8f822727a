// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kplugin.h"

KPlugin::KPlugin(const QString &strName, const QVariantMap &props)
    : m_strName(strName)
    , m_mapProps(props)
{
}

QVariant KPlugin::getProp(const QString &strName) const
{
    return m_mapProps.value(strName);
}
