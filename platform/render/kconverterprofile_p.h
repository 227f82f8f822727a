// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Lets a conversion's fresh, private LibreOffice profile start LibreOffice once rather than
// twice. A profile without the installation's build id in user/extensions makes LibreOffice
// synchronise its bundled extensions and then start itself over, some 0.2 s of every
// conversion. The id is learnt from a profile LibreOffice has just used and kept in the
// user's cache, one file per installation; a stale one only costs that second start again,
// after which the new id replaces it. Nothing else of a used profile is carried over.
class KConverterProfile
{
public:
    // `executable` is the converter program as found on the search path.
    explicit KConverterProfile(const QString &executable);

    // Puts the known build id into the new, empty profile folder.
    void seed(const QString &profileDir);
    // Keeps the build id LibreOffice wrote into the profile it used, when it is not the
    // one seed() put there.
    void learn(const QString &profileDir) const;

private:
    QString m_strCacheFile;
    QByteArray m_seededId;
};
