// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "klocalizedresources.h"

#include "kmodulepath.h"

#include <krti18n.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QResource>
#include <QTranslator>

// Finds the copies of files for the user's language in the "mui" folder beside the library, and
// keeps a translation and a resource file installed while an object lives. The constructor gets
// both paths from getLocalizedFilePath; the destructor undoes the two installations with the
// translator pointer and the path it kept.
QString getLocalizedFilePath(const QString &fileName)
{
    const QString modulePath = getModuleFilePath();
    if (modulePath.isEmpty())
        return QString();
    const QString muiDir = QFileInfo(modulePath).absolutePath() + QStringLiteral("/mui");
    const QString language = krt::i18n::language(krt::i18n::LangFull, true);
    const QStringList candidates = krt::i18n::getFilePaths(muiDir, fileName, language);
    if (candidates.isEmpty())
        return QString();
    // The first candidate wins.
    return QString(candidates.first()).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

KLocalizedResources::KLocalizedResources()
    : m_pTranslator(std::make_unique<QTranslator>())
{
    // Without a file for the language the source texts stay; an empty path is skipped
    // only because Qt would warn about it.
    const QString qmPath = getLocalizedFilePath(QStringLiteral("vantile.qm"));
    if (!qmPath.isEmpty())
        m_pTranslator->load(qmPath, QString(), QString(), QString());
    QCoreApplication::installTranslator(m_pTranslator.get());
    // Unregistering needs the very path that was registered, so it is kept in a member.
    m_strRccPath = getLocalizedFilePath(QStringLiteral("vantile.rcc"));
    if (!m_strRccPath.isEmpty())
        QResource::registerResource(m_strRccPath);
}

KLocalizedResources::~KLocalizedResources()
{
    // The application holds only a plain pointer to the translator, so it is taken out before the
    // object goes.
    QCoreApplication::removeTranslator(m_pTranslator.get());
    m_pTranslator.reset();
    if (!m_strRccPath.isEmpty())
        QResource::unregisterResource(m_strRccPath);
}
