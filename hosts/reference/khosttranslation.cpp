// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khosttranslation.h"

#include <krti18n.h>

#include <QCoreApplication>
#include <QTranslator>

// The compiled translations live in this library's resources, which a static library
// must register itself.
static void registerHostTranslations()
{
    Q_INIT_RESOURCE(vantilehost_translations);
}

KHostTranslation::KHostTranslation()
{
    registerHostTranslations();
    const QStringList files = krt::i18n::getFilePaths(QStringLiteral(":/vantile-host/mui"),
                                                      QStringLiteral("vantile-host.qm"), krt::i18n::language());
    if (files.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(files.first()) || !QCoreApplication::installTranslator(translator.get()))
        return;
    m_pTranslator = std::move(translator);
}

KHostTranslation::~KHostTranslation()
{
    if (m_pTranslator)
        QCoreApplication::removeTranslator(m_pTranslator.get());
}
