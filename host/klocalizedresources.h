// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QTranslator;

// The path of the copy of fileName for the user's language in the "mui" folder next
// to the library, with forward slashes, or an empty text when there is none.
QString getLocalizedFilePath(const QString &fileName);

// The plug-in's translation ("vantile.qm") and language resource file ("vantile.rcc")
// for the user's language, installed application-wide while the object lives. Each
// export dialog holds one, so closing a dialog removes only what that dialog added.
// Missing files are not an error: the source texts and the compiled-in pictures stay.
class KLocalizedResources
{
public:
    KLocalizedResources();
    ~KLocalizedResources();

private:
    // Owns an installed translator and a resource registration.
    Q_DISABLE_COPY(KLocalizedResources)

    std::unique_ptr<QTranslator> m_pTranslator;
    QString m_strRccPath;
};
