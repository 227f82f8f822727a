// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scalestylesheet.h"

#include <QRegularExpression>

QString scaleStyleSheet(const QString &styleSheet, double scaleFactor)
{
    static const QRegularExpression pixelLength(QStringLiteral("(\\d+)(px)"));
    QString scaled;
    scaled.reserve(styleSheet.size());
    int copiedUpTo = 0;
    // Matching in the original text is what keeps inserted numbers from being rescanned.
    QRegularExpressionMatchIterator matches = pixelLength.globalMatch(styleSheet);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        scaled += styleSheet.midRef(copiedUpTo, match.capturedStart() - copiedUpTo);
        scaled += QString::number(match.capturedRef(1).toDouble() * scaleFactor, 'g', 6);
        scaled += match.capturedRef(2);
        copiedUpTo = match.capturedEnd();
    }
    scaled += styleSheet.midRef(copiedUpTo);
    return scaled;
}
