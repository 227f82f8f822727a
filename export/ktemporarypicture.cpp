// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ktemporarypicture.h"

#include "outputfilename.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// How many other names to try when the plain one belongs to someone else.
constexpr int MaxAlternativeNames = 100;
// How often a name is tried again that was taken when it was asked for and free a moment
// later: another export into the folder held it for its own slide picture meanwhile.
constexpr int MaxRetriesOfAFreedName = 100;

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
    for (int attempt = 0, retries = 0; attempt <= MaxAlternativeNames;) {
        QFile file(candidateName(directory, slideNumber, attempt));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // A name that is free again was another export's for a moment: tried again.
            if (isNameTaken(file.fileName()))
                ++attempt;
            else if (++retries > MaxRetriesOfAFreedName)
                return false;
            continue;
        }
        m_strPath = file.fileName();
        const bool saved = image.save(&file, "PNG");
        file.close();
        return saved && file.error() == QFileDevice::NoError;
    }
    return false;
}
