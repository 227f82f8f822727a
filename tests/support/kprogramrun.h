// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of a program the tests drive as a user would (the exporter, a judge,
// LibreOffice), with what it printed.
struct KProgramRun
{
    int nExitCode = -1; // -1 when it crashed or did not end within three minutes
    QByteArray output;
    QByteArray errors;

    // An empty environment means the test's own.
    static KProgramRun run(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment = QProcessEnvironment());
    // The exporter's warnings about one deck, without the deck's name.
    static QStringList exporterWarnings(const QString &errors, const QString &deck);
    // The deck as LibreOffice reads it: its flat OpenDocument text, converted with a
    // profile of its own in `folder`; empty when the conversion fails.
    static QString asLibreOfficeReadsIt(const QString &deck, const QString &folder);
};
