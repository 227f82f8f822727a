// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpicturespool.h"

#include "kavailablecores_p.h"

#include <kcompactpicture.h>
#include <khostsettings.h>
#include <kregularfile.h>

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <memory>

namespace {

// An option that cannot be read keeps PNG, which loses nothing; keep() reports it.
bool keepsPicturesLossless(QString *error = nullptr)
{
    bool bLossless = false;
    QString reason;
    if (KHostSettings::flag(KHostSettings::LosslessPictures, false, &bLossless, &reason))
        return bLossless;
    if (error)
        *error = reason;
    return true;
}

} // namespace

KPictureSpool::KPictureSpool()
    : m_folder(QDir::tempPath() + QStringLiteral("/vantile-spool-XXXXXX"))
{
    m_workers.setMaxThreadCount(availableCores());
}

KPictureSpool::~KPictureSpool()
{
    m_bClosing = true;
    m_workers.waitForDone();
}

QString KPictureSpool::keep(const QString &pictureFile, const QString &name, QString *errorMessage)
{
    QString optionError;
    const bool bLossless = keepsPicturesLossless(&optionError);
    if (!optionError.isEmpty()) {
        *errorMessage = optionError;
        return QString();
    }
    QImageReader reader(pictureFile);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg") {
        *errorMessage = QStringLiteral("%1 is not a PNG or JPEG picture").arg(pictureFile);
        return QString();
    }
    const QString kept = m_folder.filePath(name + (format == "png" ? QStringLiteral(".png") : QStringLiteral(".jpg")));
    remove(kept);
    QString reason;
    if (!copyRegularFile(pictureFile, kept, &reason)) {
        *errorMessage = QStringLiteral("cannot keep %1 in the temporary folder %2 (%3)")
                            .arg(pictureFile, QDir::toNativeSeparators(QDir::tempPath()), reason);
        return QString();
    }
    if (format == "png" && !bLossless) {
        const QString jpeg = m_folder.filePath(name + QStringLiteral(".compact.jpg"));
        auto choice = std::make_shared<std::packaged_task<QString()>>([this, kept, jpeg] {
            return m_bClosing ? kept : KCompactPicture::choose(kept, jpeg);
        });
        m_choices.insert(kept, choice->get_future().share());
        m_workers.start([choice] { (*choice)(); });
    }
    return kept;
}

void KPictureSpool::remove(const QString &keptPath)
{
    const QString stored = storedFile(keptPath);
    m_choices.remove(keptPath);
    QFile::remove(keptPath);
    if (stored != keptPath)
        QFile::remove(stored);
}

QString KPictureSpool::storedFile(const QString &keptPath)
{
    const auto choice = m_choices.constFind(keptPath);
    if (choice == m_choices.constEnd())
        return keptPath;
    const QString stored = choice->get();
    return keepsPicturesLossless() ? keptPath : stored;
}
