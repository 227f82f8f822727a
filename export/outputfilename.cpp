// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputfilename.h"

#include <hostaccessors.h>

#include <QDateTime>
#include <QDir>

QString imagePresentationFileName(const QString &presentationName, const QDateTime &now)
{
    const qint32 seconds = qint32(now.toTime_t());
    return stripExtension(presentationName) + QLatin1Char('_') + QString::number(seconds)
           + QStringLiteral(".pptx");
}

QString imagePresentationPath(const QString &directory, const QString &fileName)
{
    return directory + QDir::toNativeSeparators(QDir::separator()) + fileName;
}
