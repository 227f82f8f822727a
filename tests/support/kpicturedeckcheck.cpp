// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpicturedeckcheck.h"

#include <QProcess>
#include <QRegularExpression>

namespace KPictureDeckCheck {

// Runs the checker and turns its report into a list of complaints.
QStringList problems(const QString &toolsDir, const QString &package)
{
    QProcess checker;
    checker.start(toolsDir + QStringLiteral("/pptx-check"), {QStringLiteral("--picture-deck"), package});
    // Waits up to five minutes. This is also false when the program could not be started, and
    // errorString() tells the two apart.
    if (!checker.waitForFinished(300000))
        return {QStringLiteral("pptx-check did not finish: %1").arg(checker.errorString())};
    const QString output = QString::fromUtf8(checker.readAllStandardOutput() + checker.readAllStandardError());
    if (checker.exitStatus() == QProcess::NormalExit && checker.exitCode() == 0)
        return {};
    // Each problem is a line of its own, indented, after the FAILED line.
    static const QRegularExpression jpegBackground(
        QStringLiteral("^\\s+\\S+: background picture is not a PNG part \\(/ppt/media/[^)/]+\\.jpeg\\)$"));
    QStringList found;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char(' ')) && !jpegBackground.match(line).hasMatch())
            found.append(line.trimmed());
    }
    // An empty list with FAILED in the output means that JPEG backgrounds were the sole
    // complaints, which passes. Without FAILED the checker broke off early; even if it printed
    // nothing, the list then holds one empty string and does not look like a pass.
    if (found.isEmpty() && !output.contains(QStringLiteral("FAILED")))
        found.append(output.trimmed());
    return found;
}

} // namespace KPictureDeckCheck
