// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "krti18n.h"

#include <khostsettings.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace krt {
namespace i18n {

namespace {

const QRegularExpression &separators()
{
    static const QRegularExpression pattern(QStringLiteral("[_-]"));
    return pattern;
}

QString bareLanguage(const QString &name)
{
    return name.section(separators(), 0, 0);
}

// The locale of a system that names no language ("C", "C.UTF-8", "POSIX") speaks the
// host's own English.
bool namesNoLanguage(const QString &name)
{
    const QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

// The host's texts of a language live in one territory's folder; every other territory
// of the language reads them from there.
QString mainTerritoryOf(const QString &bare)
{
    return bare == QLatin1String("en") ? QStringLiteral("en_US") : QString();
}

QString formatted(const QString &name, LangFormat format)
{
    const QString bare = bareLanguage(name).toLower();
    const QString territory = name.section(separators(), 1, 1);
    if (format == LangShort || territory.isEmpty())
        return bare;
    const QChar separator = format == LangBcp47 ? QLatin1Char('-') : QLatin1Char('_');
    return bare + separator + territory.toUpper();
}

} // namespace

QString language(LangFormat format, bool bUiLanguage)
{
    QString name;
    if (bUiLanguage)
        name = KHostSettings::value(KHostSettings::UiLanguage).toString().trimmed();
    if (name.isEmpty())
        name = QLocale::system().name();
    if (namesNoLanguage(name))
        name = QStringLiteral("en_US");
    return formatted(name, format);
}

QStringList getFilePaths(const QString &dir, const QString &fileName, const QString &language)
{
    QStringList paths;
    if (dir.isEmpty() || fileName.isEmpty() || language.isEmpty())
        return paths;
    QStringList folders{language};
    const QString bare = bareLanguage(language);
    if (!bare.isEmpty() && bare != language)
        folders.append(bare);
    const QString mainTerritory = mainTerritoryOf(bare);
    if (!mainTerritory.isEmpty() && !folders.contains(mainTerritory))
        folders.append(mainTerritory);
    const QDir base(dir);
    for (const QString &folder : qAsConst(folders)) {
        const QString path = base.filePath(folder + QLatin1Char('/') + fileName);
        if (QFileInfo(path).isFile())
            paths.append(path);
    }
    return paths;
}

} // namespace i18n
} // namespace krt
