// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khosttranslation.h"

#include <krti18n.h>

#include <QTranslator>

// The compiled translations live in this library's resources, which a static library
// must register itself.
static std::unique_ptr<QTranslator> loadHostTranslator()
{
    Q_INIT_RESOURCE(vantilehost_translations);
    const QStringList files = krt::i18n::getFilePaths(QStringLiteral(":/vantile-host/mui"),
                                                      QStringLiteral("vantile-host.qm"), krt::i18n::language());
    auto translator = std::make_unique<QTranslator>();
    if (files.isEmpty() || !translator->load(files.first()))
        return nullptr;
    return translator;
}

KHostTranslation::KHostTranslation()
    : KInstalledTranslator(loadHostTranslator())
{
}
