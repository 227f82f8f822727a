// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcoreapplication.h"

KCoreApplication::KCoreApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

KCoreApplication::~KCoreApplication() = default;

QString KCoreApplication::productVersion() const
{
    return QStringLiteral(VEXLITE_PRODUCT_VERSION);
}
