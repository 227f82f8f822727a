// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scalestylesheet.h"

#include <QRegularExpression>

QString scaleStyleSheet(const QString &styleSheet, double scaleFactor)
{
    // The first capture is the declaration a font size stands in, when it is one; a
    // length is a whole number with its fraction, if it has one.
    static const QRegularExpression pixelLength(
        QStringLiteral("(\\bfont(?:-size)?\\s*:[^;{}\\d]*)?(\\d+(?:\\.\\d+)?)(px)"));
    QString scaled;
    scaled.reserve(styleSheet.size());
    int copiedUpTo = 0;
    // Matching in the original text is what keeps inserted numbers from being rescanned.
    QRegularExpressionMatchIterator matches = pixelLength.globalMatch(styleSheet);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        scaled += styleSheet.midRef(copiedUpTo, match.capturedStart() - copiedUpTo);
        const double length = match.capturedRef(2).toDouble() * scaleFactor;
        scaled += match.capturedRef(1);
        scaled += match.capturedLength(1) > 0 ? QString::number(qRound(length)) : QString::number(length, 'g', 6);
        scaled += match.capturedRef(3);
        copiedUpTo = match.capturedEnd();
    }
    scaled += styleSheet.midRef(copiedUpTo);
    return scaled;
}
