// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinstalledtranslator.h"

#include <QCoreApplication>
#include <QTranslator>

KInstalledTranslator::KInstalledTranslator(std::unique_ptr<QTranslator> loaded)
{
    if (loaded && QCoreApplication::installTranslator(loaded.get()))
        m_pTranslator = std::move(loaded);
}

KInstalledTranslator::~KInstalledTranslator() = default;
