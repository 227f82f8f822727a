// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpresstext.h"

#include <krti18n.h>

#include <QTranslator>

#include <memory>

// The compiled translations live in this library's resources, which a static library
// must register itself.
static void registerImpressTranslations()
{
    Q_INIT_RESOURCE(vantileimpress_translations);
}

namespace {

std::unique_ptr<QTranslator> loadTranslator()
{
    registerImpressTranslations();
    const QStringList files = krt::i18n::getFilePaths(QStringLiteral(":/vantile-impress/mui"),
                                                      QStringLiteral("vantile-impress.qm"), krt::i18n::language());
    auto translator = std::make_unique<QTranslator>();
    if (files.isEmpty() || !translator->load(files.first()))
        return nullptr;
    return translator;
}

} // namespace

QString KImpressText::translate(const char *context, const char *sourceText)
{
    // Never destroyed: LibreOffice ends Qt before static objects go.
    static const QTranslator *translator = loadTranslator().release();
    const QString text = translator ? translator->translate(context, sourceText) : QString();
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}
