// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kbatchexporter.h"

#include "kinterruptwatcher.h"
#include "kprogressbar.h"

#include <buildimagepresentation.h>
#include <hostaccessors.h>
#include <outputfilename.h>

#include <khostapplication.h>
#include <khostdocument.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

} // namespace

KBatchExporter::KBatchExporter()
    : m_pInterrupts(std::make_unique<KInterruptWatcher>([] { KHostApplication::instance().cancel(); }))
{
}

KBatchExporter::~KBatchExporter() = default;

int KBatchExporter::run(const QStringList &deckPaths, const QString &folder)
{
    QStringList decks = deckPaths;
    QString directory = folder;
    if (!directory.isEmpty() && !QFileInfo(directory).isDir()) {
        err() << "vantile-export: " << directory << " is not a folder\n";
        return BadUsage;
    }
    if (decks.isEmpty()) {
        const QString sample = bundledSampleDeck();
        if (sample.isEmpty())
            return SomeFailed;
        decks.append(sample);
        if (directory.isEmpty())
            directory = QDir::currentPath();
    }

    int failures = 0;
    for (const QString &deck : decks) {
        if (m_pInterrupts->isInterrupted()) {
            err() << "vantile-export: " << deck << ": not exported: cancelled\n";
            ++failures;
        } else if (!exportDeck(deck, directory)) {
            ++failures;
        }
    }

    err().flush();
    out().flush();
    return failures == 0 ? AllExported : SomeFailed;
}

bool KBatchExporter::exportDeck(const QString &deckPath, const QString &directory)
{
    KHostApplication &host = KHostApplication::instance();
    QElapsedTimer timer;
    timer.start();
    QString error;
    const std::shared_ptr<KHostDocument> deck = host.openPresentation(deckPath, &error);
    if (!deck) {
        if (m_pInterrupts->isInterrupted())
            err() << "vantile-export: " << deckPath << ": cancelled\n";
        else
            err() << "vantile-export: " << error << '\n';
        return false;
    }
    // A deck that cannot be converted fails here, with the converter's reason, before
    // anything is built.
    if (!deck->prepareRendering()) {
        host.closePresentation(deck);
        err() << "vantile-export: " << deckPath << ": " << (m_pInterrupts->isInterrupted() ? QStringLiteral("cancelled") : deck->renderError())
              << '\n';
        return false;
    }
    const QString folder = directory.isEmpty() ? QFileInfo(deckPath).absolutePath() : directory;
    QString outputPath = imagePresentationPath(
        QDir::toNativeSeparators(folder),
        imagePresentationFileName(getPresentationName(), QDateTime::currentDateTime()));
    const int slides = getSlideCount();
    host.clearLastError();

    KProgressBar progress(err(), QFileInfo(deckPath).fileName(), slides);
    const bool exported = buildImagePresentation(
        QDir::toNativeSeparators(folder), &outputPath, [] {},
        [this, &progress] {
            progress.advance();
            return m_pInterrupts->isInterrupted();
        });
    progress.finish();
    const QStringList losses = deck->lossReport();
    host.closePresentation(deck);

    if (!exported) {
        QString reason = host.lastError();
        if (m_pInterrupts->isInterrupted())
            reason = QStringLiteral("cancelled");
        else if (reason.isEmpty())
            reason = QStringLiteral("the slide pictures could not be written in %1").arg(folder);
        err() << "vantile-export: " << deckPath << ": " << reason << '\n';
        return false;
    }
    // Warnings only: the picture deck is what was asked for, but the user should know.
    for (const QString &loss : losses)
        err() << "vantile-export: " << deckPath << ": warning: " << loss << '\n';
    err().flush();
    out() << outputPath << '\t' << slides << (slides == 1 ? " slide\t" : " slides\t")
          << QString::number(timer.elapsed() / 1000.0, 'f', 1) << " s\n";
    out().flush();
    return true;
}

QString KBatchExporter::bundledSampleDeck()
{
    // The sample lives inside the program; the host opens files, so it goes to disk first.
    m_pSampleFolder = std::make_unique<QTemporaryDir>();
    const QString path = m_pSampleFolder->filePath(QStringLiteral("vantile-sample.pptx"));
    if (!m_pSampleFolder->isValid() || !QFile::copy(QStringLiteral(":/sample/vantile-sample.pptx"), path)) {
        err() << "vantile-export: cannot write the sample deck to " << path << '\n';
        return QString();
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}
