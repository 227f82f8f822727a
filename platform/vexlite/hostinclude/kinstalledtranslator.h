// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <memory>

class QTranslator;

// A loaded translator installed application-wide while this lives. One that failed to
// load (null or empty) or to install leaves nothing installed.
class KInstalledTranslator
{
public:
    explicit KInstalledTranslator(std::unique_ptr<QTranslator> loaded);
    ~KInstalledTranslator();

    bool isLoaded() const { return m_pTranslator != nullptr; }

private:
    Q_DISABLE_COPY(KInstalledTranslator)

    // Takes itself out of the application as it is deleted.
    std::unique_ptr<QTranslator> m_pTranslator;
};
