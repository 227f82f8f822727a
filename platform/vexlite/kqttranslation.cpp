// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kqttranslation.h"

#include "krti18n.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

KQtTranslation::KQtTranslation()
{
    auto translator = std::make_unique<QTranslator>();
    // qtbase_zh_CN.qm, else qtbase_zh.qm.
    if (!translator->load(QLocale(krt::i18n::language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::location(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator.get()))
        return;
    m_pTranslator = std::move(translator);
}

KQtTranslation::~KQtTranslation()
{
    if (m_pTranslator)
        QCoreApplication::removeTranslator(m_pTranslator.get());
}
