// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Installs the plug-in's translation for `language`, as built, for as long as the guard
// lives. Tests of the Parts' sizes run in Chinese, the language the sizes were drawn
// for; the source texts and other languages may need more room.
class KTranslationGuard
{
public:
    explicit KTranslationGuard(const QString &language);
    ~KTranslationGuard();

    bool isLoaded() const { return m_bLoaded; }

private:
    // Removes an application-wide translator exactly once.
    Q_DISABLE_COPY(KTranslationGuard)

    std::unique_ptr<QTranslator> m_pTranslator;
    bool m_bLoaded = false;
};
