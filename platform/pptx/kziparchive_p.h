// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include <functional>

#include <zip.h>

class QByteArray;

// Owns one open libzip archive. Destroying it without close() discards every change,
// so nothing is written on a failure path.
class KZipArchive
{
public:
    KZipArchive() = default;
    ~KZipArchive();

    // flags as for zip_open(); false with libzip's reason if the archive cannot be opened.
    bool open(const QString &path, int flags, QString *reason);
    // Opens the archive in an open file for reading its entries, and takes the
    // descriptor (closing it on failure too). Entries are then found through an index
    // built once here.
    bool openForReading(int fd, QString *reason);
    // Bounds the bytes that all readEntry() calls together may inflate; `what` names
    // the bound in the refusal. False, with that refusal, when the entries together
    // declare more than the bound.
    bool setReadLimit(qint64 maxBytes, const QString &what, QString *reason);
    // Asked while entries are inflated; true stops the read with the reason "cancelled".
    void setCancelCheck(const std::function<bool()> &isCancelled) { m_isCancelled = isCancelled; }
    // Writes the changes; false with libzip's reason, the archive then stays open.
    bool close(QString *reason);
    zip_t *handle() const { return m_pZip; }
    // The last libzip error on this archive, as a sentence fragment.
    QString lastError() const;

    // Reads one entry, found by name regardless of case as package part names are;
    // refuses entries larger than maxBytes, and reads beyond the read limit, so a hostile
    // package cannot exhaust memory or time.
    bool readEntry(const QString &name, qint64 maxBytes, QByteArray *data, QString *reason);
    // The same for the entry at `index`, of those counted by entryCount().
    bool readEntryAt(zip_uint64_t index, qint64 maxBytes, QByteArray *data, QString *reason);
    // Up to maxBytes of the start of the entry at `index`, to tell what kind of content
    // it holds without inflating it all; empty if it cannot be read.
    QByteArray entryStart(zip_uint64_t index, int maxBytes);
    // The same for the entry found by name as readEntry() finds it.
    QByteArray entryStart(const QString &name, int maxBytes);
    zip_uint64_t entryCount() const;
    QString entryName(zip_uint64_t index) const;
    // A libzip source of a copy of the bytes, which libzip frees once it is done with it;
    // null with the reason if there is no memory for it.
    zip_source_t *bufferSource(const QByteArray &data, QString *reason) const;
    // Gives the entry at `index` new content, written (deflated) on close().
    bool replaceEntry(zip_uint64_t index, const QByteArray &data, QString *reason);

private:
    Q_DISABLE_COPY(KZipArchive) // owns the zip_t handle
    zip_t *m_pZip = nullptr;
    // Entry index by case-folded name; the first of equal names wins, as in libzip.
    QHash<QString, zip_uint64_t> m_entries;
    qint64 m_nReadLimit = -1;
    qint64 m_nBytesRead = 0;
    QString m_strReadLimit;
    std::function<bool()> m_isCancelled;
};
