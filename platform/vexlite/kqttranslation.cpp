// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kqttranslation.h"

#include "krti18n.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

static std::unique_ptr<QTranslator> loadQtTranslator()
{
    auto translator = std::make_unique<QTranslator>();
    // qtbase_zh_CN.qm, else qtbase_zh.qm.
    if (!translator->load(QLocale(krt::i18n::language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

KQtTranslation::KQtTranslation()
    : KInstalledTranslator(loadQtTranslator())
{
}
