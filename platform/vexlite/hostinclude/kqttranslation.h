// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <memory>

class QTranslator;

// Qt's own texts (the standard buttons' OK and Cancel, the folder chooser's words) in the
// host's interface language, installed application-wide while this lives. They come
// from Qt's translations folder (Debian's qttranslations5-l10n); without them, or for a
// language they lack, Qt shows its English.
class KQtTranslation
{
public:
    KQtTranslation();
    ~KQtTranslation();

    bool isLoaded() const { return m_pTranslator != nullptr; }

private:
    // Removes the application-wide translator exactly once.
    Q_DISABLE_COPY(KQtTranslation)

    std::unique_ptr<QTranslator> m_pTranslator;
};
