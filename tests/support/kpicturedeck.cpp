// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpicturedeck.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <zip.h>

#include <memory>

namespace {

struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

QByteArray readPart(zip_t *archive, const QString &name)
{
    zip_stat_t stat;
    if (zip_stat(archive, name.toUtf8().constData(), 0, &stat) != 0)
        return QByteArray();
    zip_file_t *file = zip_fopen(archive, name.toUtf8().constData(), 0);
    if (!file)
        return QByteArray();
    QByteArray data(int(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    return read == zip_int64_t(stat.size) ? data : QByteArray();
}

// Relationship id to target, resolved against the folder of the part they belong to.
QHash<QString, QString> relationships(zip_t *archive, const QString &part)
{
    const int slash = part.lastIndexOf('/');
    const QString folder = part.left(slash);
    const QString relsName = folder + "/_rels/" + part.mid(slash + 1) + ".rels";
    const QString xml = QString::fromUtf8(readPart(archive, relsName));
    QHash<QString, QString> targets;
    static const QRegularExpression relationship(
        R"re(<Relationship\b[^>]*?\bId="([^"]+)"[^>]*?\bTarget="([^"]+)")re");
    static const QRegularExpression reversed(
        R"re(<Relationship\b[^>]*?\bTarget="([^"]+)"[^>]*?\bId="([^"]+)")re");
    for (auto it = relationship.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        targets.insert(m.captured(1), QDir::cleanPath(folder + '/' + m.captured(2)));
    }
    for (auto it = reversed.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        targets.insert(m.captured(2), QDir::cleanPath(folder + '/' + m.captured(1)));
    }
    return targets;
}

} // namespace

bool KPictureDeck::read(const QString &filePath, KPictureDeck *deck, QString *errorMessage)
{
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open(QFile::encodeName(filePath).constData(), ZIP_RDONLY, &error));
    if (!archive) {
        *errorMessage = QStringLiteral("%1 is not a zip package").arg(filePath);
        return false;
    }
    const QString presentationPart = QStringLiteral("ppt/presentation.xml");
    const QString presentation = QString::fromUtf8(readPart(archive.get(), presentationPart));
    static const QRegularExpression size(R"re(<p:sldSz\b[^>]*?\bcx="(\d+)"[^>]*?\bcy="(\d+)")re");
    const auto sizeMatch = size.match(presentation);
    if (!sizeMatch.hasMatch()) {
        *errorMessage = QStringLiteral("%1 has no slide size").arg(filePath);
        return false;
    }
    deck->slideSizeEmu = QSize(sizeMatch.captured(1).toInt(), sizeMatch.captured(2).toInt());
    deck->pictures.clear();
    const auto presentationTargets = relationships(archive.get(), presentationPart);
    static const QRegularExpression slideId(R"re(<p:sldId\b[^>]*?\br:id="([^"]+)")re");
    static const QRegularExpression blip(R"re(<a:blip\b[^>]*?\br:embed="([^"]+)")re");
    for (auto it = slideId.globalMatch(presentation); it.hasNext();) {
        const QString slidePart = presentationTargets.value(it.next().captured(1));
        const QString slide = QString::fromUtf8(readPart(archive.get(), slidePart));
        if (slide.isEmpty()) {
            *errorMessage = QStringLiteral("%1 lacks the slide part %2").arg(filePath, slidePart);
            return false;
        }
        const auto embed = blip.match(slide);
        QImage picture;
        if (embed.hasMatch()) {
            const QString media = relationships(archive.get(), slidePart).value(embed.captured(1));
            picture = QImage::fromData(readPart(archive.get(), media));
        }
        deck->pictures.append(picture);
    }
    return true;
}
