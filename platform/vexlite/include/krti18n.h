// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace krt {
namespace i18n {

// How a language name is written.
enum LangFormat {
    LangShort = 0, // "zh"
    LangFull = 1,  // "zh_CN"
    LangBcp47 = 2, // "zh-CN"
};

// The user's language: the host's interface language when bUiLanguage is set
// (the system locale's when the host has none configured), otherwise the system
// locale's. A locale that names no language (C, C.UTF-8, POSIX) is en_US.
QString language(LangFormat format = LangFull, bool bUiLanguage = true);

// Existing copies of fileName for language below dir, best first: the folder named
// after the language as given, then the one named after its bare language ("zh"), then,
// for English in any territory, "en_US", where the host keeps its English texts.
QStringList getFilePaths(const QString &dir, const QString &fileName, const QString &language);

} // namespace i18n
} // namespace krt
