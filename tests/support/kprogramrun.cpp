// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kprogramrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

KProgramRun KProgramRun::run(const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &environment)
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    KProgramRun result;
    // False after three minutes or when the program did not start. The result then keeps its
    // defaults, -1 and no output; the second wait lets the killed process end before QProcess is
    // destroyed.
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // After a crash exitCode() means nothing, so -1 stands in, but what was printed up to then is
    // still collected.
    result.nExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

QStringList KProgramRun::exporterWarnings(const QString &errors, const QString &deck)
{
    QStringList found;
    // The deck must be spelled as the exporter prints it. For a.pptx, "vantile-export: a.pptx:
    // warning: no fonts" yields "no fonts".
    const QString prefix = QStringLiteral("vantile-export: %1: warning: ").arg(deck);
    for (const QString &line : errors.split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            found.append(line.mid(prefix.size()));
    }
    return found;
}

QString KProgramRun::asLibreOfficeReadsIt(const QString &deck, const QString &folder)
{
    const KProgramRun converted = run(QStringLiteral("soffice"),
                                      {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                       QStringLiteral("-env:UserInstallation=file://%1/profile").arg(folder),
                                       QStringLiteral("--convert-to"), QStringLiteral("fodp"),
                                       QStringLiteral("--outdir"), folder, deck});
    // The output takes the deck's name up to its last dot: a.b.pptx becomes a.b.fodp. An exit code
    // of 0 without that file still counts as a failure.
    QFile flat(QDir(folder).filePath(QFileInfo(deck).completeBaseName() + QStringLiteral(".fodp")));
    if (converted.nExitCode != 0 || !flat.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(flat.readAll());
}
