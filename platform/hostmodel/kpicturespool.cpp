// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpicturespool.h"

#include "kavailablecores_p.h"

#include <kcompactpicture.h>
#include <kencodedpictures.h>
#include <khostsettings.h>
#include <kleftovers.h>
#include <kregularfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <cstring>

#include <memory>
#include <optional>

namespace {

// Names the folders made here and also finds the orphans to sweep, so both uses must keep the same
// prefix.
const QString SpoolPrefix = QStringLiteral("vantile-spool-");

// The temporary folder, without the slides' pictures a host ended outright left there.
QString sweptTemporaryFolder()
{
    KLeftovers::removeOrphans(QDir::tempPath(), SpoolPrefix);
    return QDir::tempPath();
}

} // namespace

// The sweep runs while the argument for m_folder is worked out, so before this spool's own folder
// exists.
KPictureSpool::KPictureSpool()
    : m_folder(sweptTemporaryFolder(), SpoolPrefix)
{
    m_workers.setMaxThreadCount(availableCores());
}

bool KPictureSpool::keepsPicturesLossless(QString *error)
{
    bool bLossless = false;
    QString reason;
    if (KHostSettings::flag(KHostSettings::LosslessPictures, false, &bLossless, &reason))
        return bLossless;
    if (error)
        *error = reason;
    // An option that cannot be read counts as lossless, so no picture is turned into a JPEG on a
    // guess. A caller that must tell this from a real "true" has to look at the error text, as
    // keep() does.
    return true;
}

KPictureSpool::~KPictureSpool()
{
    // The flag comes first, so that queued tasks return at once and only running ones are waited
    // for. The wait has to happen here: m_bClosing is declared after m_workers and would be
    // destroyed before the pool, while tasks still read it.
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
    // A picture gone (its folder deleted meanwhile) is not one of a wrong kind.
    QFile picture(pictureFile);
    if (!picture.open(QIODevice::ReadOnly)) {
        *errorMessage = QStringLiteral("cannot read %1 (%2)").arg(pictureFile, picture.errorString());
        return QString();
    }
    QImageReader reader(&picture);
    // The format is found by reading the file, and it decides the copy's extension, whatever the
    // source is called.
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg") {
        *errorMessage = QStringLiteral("%1 is not a PNG or JPEG picture").arg(pictureFile);
        return QString();
    }
    const QString kept = m_folder.filePath(name + (format == "png" ? QStringLiteral(".png") : QStringLiteral(".jpg")));
    // For a name used before, this waits for the earlier worker and drops its choice, so that it
    // cannot write its JPEG beside the new copy.
    remove(kept);
    QString reason;
    if (!copyRegularFile(pictureFile, kept, &reason)) {
        *errorMessage = !QFileInfo::exists(pictureFile)
                            ? QStringLiteral("cannot read %1 (%2)").arg(pictureFile, QString::fromLocal8Bit(std::strerror(ENOENT)))
                            : QStringLiteral("cannot keep %1 in the temporary folder %2 (%3)")
                                  .arg(pictureFile, QDir::toNativeSeparators(QDir::tempPath()), reason);
        return QString();
    }
    if (format == "png" && !bLossless) {
        const QString jpeg = m_folder.filePath(name + QStringLiteral(".compact.jpg"));
        const std::optional<QByteArray> judged = KEncodedPictures::takeCompactForm(kept);
        // A packaged_task cannot be copied; the shared pointer lets the function handed to the
        // pool be copied.
        auto choice = std::make_shared<std::packaged_task<QString()>>([this, kept, jpeg, judged] {
            if (m_bClosing)
                return kept;
            return judged ? KCompactPicture::store(*judged, kept, jpeg) : KCompactPicture::choose(kept, jpeg);
        });
        // The future can be taken from a task only once; its shared form lets storedFile() read
        // the result repeatedly. Workers never touch this hash, which has no lock, so calls to the
        // spool must not overlap.
        m_choices.insert(kept, choice->get_future().share());
        m_workers.start([choice] { (*choice)(); });
    }
    return kept;
}

void KPictureSpool::remove(const QString &keptPath)
{
    // Asked before the choice is dropped, since afterwards the JPEG's path would be lost. This
    // also waits for the worker, so the files are not deleted under it.
    const QString stored = storedFile(keptPath);
    m_choices.remove(keptPath);
    QFile::remove(keptPath);
    if (stored != keptPath)
        QFile::remove(stored);
}

QString KPictureSpool::storedFile(const QString &keptPath)
{
    const auto choice = m_choices.constFind(keptPath);
    // JPEG copies and pictures kept while the lossless option was on have no entry and are stored
    // as they are.
    if (choice == m_choices.constEnd())
        return keptPath;
    const QString stored = choice->get();
    // The option is read again, so switching to lossless after a picture came in still stores the
    // PNG.
    return keepsPicturesLossless() ? keptPath : stored;
}
