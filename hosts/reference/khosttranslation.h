// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <memory>

class QTranslator;

// The host's own texts in its interface language (the option ui_language, else the
// system's), installed application-wide while this lives. The plug-in brings its own.
class KHostTranslation
{
public:
    KHostTranslation();
    ~KHostTranslation();

    bool isLoaded() const { return m_pTranslator != nullptr; }

private:
    // Removes the application-wide translator exactly once.
    Q_DISABLE_COPY(KHostTranslation)

    std::unique_ptr<QTranslator> m_pTranslator;
};
