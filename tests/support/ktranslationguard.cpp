// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ktranslationguard.h"

#include <QCoreApplication>
#include <QTranslator>

KTranslationGuard::KTranslationGuard(const QString &language)
    : m_pTranslator(std::make_unique<QTranslator>())
{
    // A file that fails to load is not installed, and isLoaded() then reports false; tests should
    // check it before relying on the texts.
    m_bLoaded = m_pTranslator->load(QStringLiteral(VANTILE_TRANSLATIONS_DIR "/vantile_%1.qm").arg(language))
                && QCoreApplication::installTranslator(m_pTranslator.get());
}

KTranslationGuard::~KTranslationGuard()
{
    // Runs before the member frees the translator, so the application does not keep using a
    // deleted object.
    QCoreApplication::removeTranslator(m_pTranslator.get());
}
