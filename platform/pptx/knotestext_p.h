// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The speaker notes of a notes slide: the text of its body placeholder.
class KNotesText
{
public:
    // Paragraphs separated by '\r', line breaks within one as '\v', trailing empty
    // paragraphs dropped; empty for damaged XML or a notes slide without a body.
    static QString read(const QByteArray &notesXml);
};
