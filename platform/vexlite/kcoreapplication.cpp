// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcoreapplication.h"

#include "kdcinfoc.h"
#include "khostaccount.h"

KCoreApplication::KCoreApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_pAccount(std::make_unique<KHostAccount>())
{
    new KDcInfoC(this);
}

KCoreApplication::~KCoreApplication() = default;

QString KCoreApplication::productVersion() const
{
    return QStringLiteral(VEXLITE_PRODUCT_VERSION);
}

KAccount *KCoreApplication::account()
{
    return m_pAccount.get();
}

bool KCoreApplication::isHeadless()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
