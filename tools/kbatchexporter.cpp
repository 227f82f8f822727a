// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kbatchexporter.h"

#include "kdecklocation.h"
#include "kinterruptwatcher.h"
#include "kprogressbar.h"

#include <buildimagepresentation.h>
#include <hostaccessors.h>
#include <outputfilename.h>

#include <kfilenamebytes.h>
#include <khostapplication.h>
#include <khostdocument.h>
#include <kpicturewritefailure.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextStream>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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

// Room for the "-1000" that a taken name may get.
constexpr int AlternativeSuffixBytes = 5;

// A name as the terminal may show it: control characters (a tab or a newline would
// break the line, an escape would steer the terminal), backslashes and the bytes of a
// name that are not UTF-8 (kept as U+DC00 + byte, see KDeckLocation) become \xNN.
QString printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code < 0x20 || code == 0x7f || (code >= 0x80 && code < 0xa0) || c == QLatin1Char('\\'))
            shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else if (code >= 0xdc80 && code <= 0xdcff)
            shown += QStringLiteral("\\x%1").arg(code - 0xdc00, 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

void report(const QString &line)
{
    err() << "vantile-export: " << printable(line) << '\n';
}

// Below this a folder counts as full: a slide picture would not fit.
constexpr qint64 FullFolderBytes = 1024 * 1024;

// Why nothing can be written in the folder, or an empty text when something can.
QString unwritable(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.vantile-probe-XXXXXX"));
    if (!probe.open())
        return QStringLiteral("cannot write in %1 (%2)").arg(folder, probe.errorString());
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() < FullFolderBytes)
        return QStringLiteral("cannot write in %1 (it is full: %2 bytes free)").arg(folder).arg(storage.bytesAvailable());
    return QString();
}

// Why the export's name cannot be made in the folder, or an empty text when it can.
QString tooLong(const QString &folder, const QString &fileName)
{
    const long maximum = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    const int bytes = encodeFileName(fileName).size() + AlternativeSuffixBytes;
    if (maximum <= 0 || bytes <= maximum)
        return QString();
    return QStringLiteral("the name of its export, %1, is too long for %2 (at most %3 bytes)").arg(fileName, folder).arg(maximum);
}

// Such as "7.5 MB": decimal units, as file managers show sizes.
QString fileSize(const QString &path)
{
    struct stat status;
    const qint64 bytes = ::stat(encodeFileName(path).constData(), &status) == 0 ? qint64(status.st_size) : 0;
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace

KBatchExporter::KBatchExporter()
    : m_pInterrupts(std::make_unique<KInterruptWatcher>([] { KHostApplication::instance().cancel(); }))
{
}

KBatchExporter::~KBatchExporter() = default;

int KBatchExporter::run(const QList<QByteArray> &deckNames, const QString &folder)
{
    QList<QByteArray> names = deckNames;
    QString directory = folder;
    if (!directory.isEmpty() && !QFileInfo(directory).isDir()) {
        report(directory + QStringLiteral(" is not a folder"));
        return BadUsage;
    }
    if (names.isEmpty()) {
        const QString sample = bundledSampleDeck();
        if (sample.isEmpty())
            return SomeFailed;
        names.append(QFile::encodeName(sample));
        if (directory.isEmpty())
            directory = QDir::currentPath();
    }

    // Every deck stays reachable while the one before it is exported and it is opened ahead.
    std::vector<std::unique_ptr<KDeckLocation>> decks;
    for (const QByteArray &name : qAsConst(names))
        decks.push_back(std::make_unique<KDeckLocation>(name));
    int failures = 0;
    for (size_t i = 0; i < decks.size(); ++i) {
        if (m_pInterrupts->isInterrupted()) {
            report(decks[i]->shownPath() + QStringLiteral(": not exported: cancelled"));
            ++failures;
        } else if (!exportDeck(*decks[i], i + 1 < decks.size() ? decks[i + 1].get() : nullptr, directory)) {
            ++failures;
        }
    }
    if (m_pAhead)
        KHostApplication::instance().closePresentation(m_pAhead);

    out().flush();
    // A report that could not be written (a full disk, a closed pipe) is a failed run.
    if (out().status() != QTextStream::Ok) {
        report(QStringLiteral("cannot write the report to standard output (%1)")
                   .arg(static_cast<QFileDevice *>(out().device())->errorString()));
        ++failures;
    }
    err().flush();
    return failures == 0 ? AllExported : SomeFailed;
}

std::shared_ptr<KHostDocument> KBatchExporter::openDeck(const KDeckLocation &deck, QString *error)
{
    const std::shared_ptr<KHostDocument> document = KHostApplication::instance().openPresentation(deck.filePath(), error);
    // A deck reached through a descriptor keeps its own name.
    if (document)
        document->setFilePath(deck.documentPath());
    return document;
}

std::shared_ptr<KHostDocument> KBatchExporter::takeDeck(const KDeckLocation &deck, QString *error)
{
    if (m_strAheadPath != deck.filePath()) {
        if (m_pAhead)
            KHostApplication::instance().closePresentation(m_pAhead);
        m_pAhead.reset();
        return openDeck(deck, error);
    }
    m_strAheadPath.clear();
    *error = m_strAheadError;
    if (m_pAhead)
        KHostApplication::instance().activatePresentation(m_pAhead);
    return std::move(m_pAhead);
}

void KBatchExporter::openAhead(const KDeckLocation &deck)
{
    // Opening activates a deck; the one being exported stays the active one.
    KHostApplication &host = KHostApplication::instance();
    const std::shared_ptr<KHostDocument> active = host.activePresentation();
    m_strAheadPath = deck.filePath();
    m_pAhead = openDeck(deck, &m_strAheadError);
    if (m_pAhead)
        m_pAhead->prepareRenderingInBackground();
    host.activatePresentation(active);
}

bool KBatchExporter::exportDeck(const KDeckLocation &location, const KDeckLocation *nextDeck,
                                const QString &directory)
{
    KHostApplication &host = KHostApplication::instance();
    QElapsedTimer timer;
    timer.start();
    const QString folder = directory.isEmpty() ? location.folder() : directory;
    const QString shownFolder = directory.isEmpty() ? location.shownFolder() : directory;
    const QString deckPath = location.shownPath();
    // The host's messages name the deck and the folder as it reached them.
    const auto asNamed = [&](QString text) {
        return text.replace(location.filePath(), deckPath).replace(folder, shownFolder);
    };
    QString error;
    const std::shared_ptr<KHostDocument> deck = takeDeck(location, &error);
    if (!deck) {
        report(m_pInterrupts->isInterrupted() ? deckPath + QStringLiteral(": cancelled") : asNamed(error));
        return false;
    }
    // What would fail only after the conversion fails here, with its reason: a folder
    // that cannot be written, a name too long, a deck that cannot be converted.
    const QString fileName = imagePresentationFileName(getPresentationName(), QDateTime::currentDateTime());
    QString problem = unwritable(folder);
    if (problem.isEmpty())
        problem = tooLong(folder, fileName);
    if (problem.isEmpty() && !deck->prepareRendering())
        problem = m_pInterrupts->isInterrupted() ? QStringLiteral("cancelled") : deck->renderError();
    if (!problem.isEmpty()) {
        host.closePresentation(deck);
        report(deckPath + QStringLiteral(": ") + asNamed(problem));
        return false;
    }
    // The next deck converts while this one is drawn and written: one conversion at a
    // time, never two LibreOffice processes competing for memory.
    if (nextDeck)
        openAhead(*nextDeck);
    QString outputPath = imagePresentationPath(QDir::toNativeSeparators(folder), fileName);
    const int slides = getSlideCount();
    host.clearLastError();
    KPictureWriteFailure::take();

    KProgressBar progress(err(), printable(deckPath.mid(deckPath.lastIndexOf(QLatin1Char('/')) + 1)), slides);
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
        else if (reason.isEmpty() && !(reason = KPictureWriteFailure::take()).isEmpty())
            reason = QStringLiteral("cannot write the slide picture %1").arg(reason);
        else if (reason.isEmpty() && (reason = unwritable(folder)).isEmpty())
            reason = QStringLiteral("the slide pictures could not be written in %1").arg(folder);
        report(deckPath + QStringLiteral(": ") + asNamed(reason));
        return false;
    }
    // Warnings only: the picture deck is what was asked for, but the user should know.
    if (slides == 0)
        report(deckPath + QStringLiteral(": warning: the deck has no slides, and neither has its export"));
    for (const QString &loss : losses)
        report(deckPath + QStringLiteral(": warning: ") + loss);
    err().flush();
    out() << printable(asNamed(outputPath)) << '\t' << slides << (slides == 1 ? " slide\t" : " slides\t")
          << QString::number(timer.elapsed() / 1000.0, 'f', 1) << " s\t" << fileSize(outputPath) << " (source "
          << fileSize(deckPath) << ")\n";
    out().flush();
    return true;
}

QString KBatchExporter::bundledSampleDeck()
{
    // The sample lives inside the program; the host opens files, so it goes to disk first.
    m_pSampleFolder = std::make_unique<QTemporaryDir>();
    const QString path = m_pSampleFolder->filePath(QStringLiteral("vantile-sample.pptx"));
    if (!m_pSampleFolder->isValid() || !QFile::copy(QStringLiteral(":/sample/vantile-sample.pptx"), path)) {
        report(QStringLiteral("cannot write the sample deck to ") + path);
        return QString();
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}
