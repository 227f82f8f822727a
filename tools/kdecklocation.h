// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Where a deck named on the command line lies, for the host and for the user. A name
// that is not valid in the system's encoding (UTF-8) cannot pass through Qt's file
// names unchanged; such a deck and its folder are then reached through descriptors
// held open for the life of this object (/proc/self/fd/N).
class KDeckLocation
{
public:
    explicit KDeckLocation(const QByteArray &name);
    ~KDeckLocation();

    // What the host opens.
    QString filePath() const { return m_strFilePath; }
    // The folder the export goes into by default, as the host can write in it.
    QString folder() const { return m_strFolder; }
    // The deck's path and folder as the user named them, to show: each byte that is not
    // UTF-8 as the code point U+DC00 + byte, which the exporter's messages show as \xNN.
    QString shownPath() const { return m_strShownPath; }
    QString shownFolder() const { return m_strShownFolder; }
    // The path to give the opened document: its name is the deck's own, as near as
    // text can hold it.
    QString documentPath() const { return m_strDocumentPath; }

private:
    KDeckLocation(const KDeckLocation &) = delete; // owns descriptors
    KDeckLocation &operator=(const KDeckLocation &) = delete;

    int m_nFileDescriptor = -1;
    int m_nFolderDescriptor = -1;
    QString m_strFilePath;
    QString m_strFolder;
    QString m_strShownPath;
    QString m_strShownFolder;
    QString m_strDocumentPath;
};
