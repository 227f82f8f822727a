// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantMap>

// The host's record of one installed plug-in.
class KPlugin
{
public:
    KPlugin(const QString &strName, const QVariantMap &props);

    QString name() const { return m_strName; }
    // A property such as "version"; invalid when the plug-in has none of that name.
    QVariant getProp(const QString &strName) const;

private:
    QString m_strName;
    QVariantMap m_mapProps;
};
