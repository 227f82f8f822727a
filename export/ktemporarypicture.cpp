// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ktemporarypicture.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// How many other names to try when the plain one belongs to someone else.
constexpr int MaxAlternativeNames = 100;

// For slide 3, attempt 0 gives temp3.PNG and attempt 2 gives temp3-2.PNG.
QString candidateName(const QString &directory, int slideNumber, int attempt)
{
    const QString name = attempt == 0 ? QStringLiteral("temp%1.PNG").arg(slideNumber)
                                      : QStringLiteral("temp%1-%2.PNG").arg(slideNumber).arg(attempt);
    return directory + QDir::toNativeSeparators(QDir::separator()) + name;
}

} // namespace

// The path is set only once write has created the file, so a picture of someone else's is not
// removed.
KTemporaryPicture::~KTemporaryPicture()
{
    if (!m_strPath.isEmpty())
        QFile::remove(m_strPath);
}

bool KTemporaryPicture::write(const QString &directory, int slideNumber, const QImage &image)
{
    for (int attempt = 0; attempt <= MaxAlternativeNames; ++attempt) {
        QFile file(candidateName(directory, slideNumber, attempt));
        // NewOnly refuses an existing file, so testing and claiming the name are one step.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            return false;
        }
        // Recorded before saving, so that a half-written picture is removed too.
        m_strPath = file.fileName();
        const bool saved = image.save(&file, "PNG");
        file.close();
        // Closing flushes buffered data, so a full disk may show up only in the error checked
        // here.
        return saved && file.error() == QFileDevice::NoError;
    }
    return false;
}
