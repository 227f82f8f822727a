// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kziparchive_p.h"

#include <QByteArray>
#include <QFile>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Entries are inflated in slices so that a cancel is seen within a fraction of a second.
constexpr zip_uint64_t ReadSliceBytes = 4 * 1024 * 1024;

// The open calls report a failure as a bare number, with no archive to ask for its text, so a
// temporary zip_error_t turns it into words. The text belongs to that error and is copied before
// zip_error_fini() releases it.
QString zipErrorText(int errorCode)
{
    zip_error_t error;
    zip_error_init_with_code(&error, errorCode);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

} // namespace

// The handle is null when no open succeeded or when close() has already given it up; after a
// close() that failed it is still set, and the changes are dropped here.
KZipArchive::~KZipArchive()
{
    if (m_pZip)
        zip_discard(m_pZip);
}

// Leaves m_entries empty, so after this call entries can be reached by index but not by name.
bool KZipArchive::open(const QString &path, int flags, QString *reason)
{
    int errorCode = 0;
    m_pZip = zip_open(QFile::encodeName(path).constData(), flags, &errorCode);
    if (m_pZip)
        return true;
    *reason = zipErrorText(errorCode);
    return false;
}

bool KZipArchive::openForReading(int fd, QString *reason)
{
    int errorCode = 0;
    m_pZip = zip_fdopen(fd, 0, &errorCode);
    // libzip takes over the descriptor only when zip_fdopen() succeeds, so on failure it has to be
    // closed here.
    if (!m_pZip) {
        ::close(fd);
        *reason = zipErrorText(errorCode);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(m_pZip, 0);
    // The count comes from the archive, so the space reserved in advance is capped at 1048576
    // entries; beyond that the hash grows as names are inserted.
    m_entries.reserve(int(qMin<zip_int64_t>(count, 1 << 20)));
    // Runs from last to first because insert() replaces an equal key: with A.xml at 2 and a.xml at
    // 5, 5 goes in first and 2 then replaces it. An entry without a name is left out of the index.
    for (zip_int64_t i = count - 1; i >= 0; --i) {
        if (const char *name = zip_get_name(m_pZip, zip_uint64_t(i), 0))
            m_entries.insert(QString::fromUtf8(name).toCaseFolded(), zip_uint64_t(i));
    }
    return true;
}

bool KZipArchive::setReadLimit(qint64 maxBytes, const QString &what, QString *reason)
{
    m_nReadLimit = maxBytes;
    m_strReadLimit = what;
    // The converter inflates parts nobody here reads, so a bomb spread over many parts
    // is refused by what the entries declare before any of them is inflated.
    quint64 declared = 0;
    // The sum is checked after each entry: with a bound of 100, sizes 60 and 40 pass and a further
    // 1 is refused. An entry of unknown size adds nothing here, but readEntryAt() refuses it.
    for (zip_uint64_t i = 0; i < entryCount(); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(m_pZip, i, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            declared += stat.size;
        if (declared > quint64(maxBytes)) {
            *reason = QStringLiteral("its parts inflate to more than %1").arg(what);
            return false;
        }
    }
    return true;
}

bool KZipArchive::close(QString *reason)
{
    // zip_close() frees the handle only on success, so only then is it cleared; left set, the
    // destructor would discard a freed archive.
    if (zip_close(m_pZip) == 0) {
        m_pZip = nullptr;
        return true;
    }
    *reason = lastError();
    return false;
}

QString KZipArchive::lastError() const
{
    return QString::fromLocal8Bit(zip_strerror(m_pZip));
}

bool KZipArchive::readEntry(const QString &name, qint64 maxBytes, QByteArray *data, QString *reason)
{
    // The name is folded as openForReading() folded the keys, so PPT/Slide1.xml finds
    // ppt/slide1.xml.
    const auto found = m_entries.constFind(name.toCaseFolded());
    if (found == m_entries.constEnd()) {
        *reason = QStringLiteral("the part %1 is missing").arg(name);
        return false;
    }
    return readEntryAt(found.value(), maxBytes, data, reason);
}

zip_uint64_t KZipArchive::entryCount() const
{
    // libzip answers -1 when there is no archive; without the clamp the unsigned result would be a
    // huge count.
    return zip_uint64_t(qMax<zip_int64_t>(0, zip_get_num_entries(m_pZip, 0)));
}

QString KZipArchive::entryName(zip_uint64_t index) const
{
    return QString::fromUtf8(zip_get_name(m_pZip, index, 0));
}

zip_source_t *KZipArchive::bufferSource(const QByteArray &data, QString *reason) const
{
    // libzip keeps no empty buffer, so it would never free one it was given.
    if (data.isEmpty()) {
        zip_source_t *source = zip_source_buffer(m_pZip, nullptr, 0, 0);
        if (!source)
            *reason = lastError();
        return source;
    }
    // libzip reads the bytes only on close(), when the caller's array may be gone, hence a copy.
    // It comes from malloc() because libzip releases it with free().
    void *bytes = std::malloc(size_t(data.size()));
    if (!bytes) {
        *reason = QStringLiteral("out of memory");
        return nullptr;
    }
    std::memcpy(bytes, data.constData(), size_t(data.size()));
    zip_source_t *source = zip_source_buffer(m_pZip, bytes, zip_uint64_t(data.size()), 1);
    // Without a source libzip has not taken the bytes, so they are still ours to free.
    if (!source) {
        std::free(bytes);
        *reason = lastError();
    }
    return source;
}

bool KZipArchive::replaceEntry(zip_uint64_t index, const QByteArray &data, QString *reason)
{
    zip_source_t *source = bufferSource(data, reason);
    if (!source)
        return false;
    // On success the archive owns the source; only after a failure must it be freed here.
    if (zip_file_replace(m_pZip, index, source, 0) != 0) {
        zip_source_free(source);
        *reason = lastError();
        return false;
    }
    return true;
}

QByteArray KZipArchive::entryStart(const QString &name, int maxBytes)
{
    const auto found = m_entries.constFind(name.toCaseFolded());
    return found == m_entries.constEnd() ? QByteArray() : entryStart(found.value(), maxBytes);
}

QByteArray KZipArchive::entryStart(zip_uint64_t index, int maxBytes)
{
    QByteArray start(maxBytes, Qt::Uninitialized);
    zip_file_t *file = zip_fopen_index(m_pZip, index, 0);
    const zip_int64_t got = file ? zip_fread(file, start.data(), zip_uint64_t(maxBytes)) : -1;
    if (file)
        zip_fclose(file);
    // Cuts off the bytes that were never filled: 8 asked of a 5-byte entry leaves 5, and a failed
    // open or read (-1) leaves none.
    start.resize(int(qMax<zip_int64_t>(0, got)));
    m_nBytesRead += start.size();
    return start;
}

bool KZipArchive::readEntryAt(zip_uint64_t index, qint64 maxBytes, QByteArray *data, QString *reason)
{
    const QString name = entryName(index);
    zip_stat_t stat;
    if (zip_stat_index(m_pZip, index, 0, &stat) != 0) {
        *reason = QStringLiteral("the part %1 is missing").arg(name);
        return false;
    }
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > quint64(maxBytes)) {
        *reason = QStringLiteral("the part %1 is too large").arg(name);
        return false;
    }
    if (m_nReadLimit >= 0 && stat.size > quint64(m_nReadLimit - m_nBytesRead)) {
        *reason = QStringLiteral("its parts inflate to more than %1").arg(m_strReadLimit);
        return false;
    }
    zip_file_t *file = zip_fopen_index(m_pZip, stat.index, 0);
    if (!file) {
        *reason = QStringLiteral("the part %1 cannot be read (%2)").arg(name, lastError());
        return false;
    }
    // The size is at most maxBytes here, so callers must keep maxBytes within the range of an int.
    // From here on a failed read leaves partly filled data behind, to be used only when the result
    // is true.
    data->resize(int(stat.size));
    zip_uint64_t done = 0;
    bool cancelled = false;
    // A 10 MB entry takes slices of 4, 4 and 2 MB, with the cancel check before each. An empty
    // entry skips the loop and succeeds with empty data.
    while (done < stat.size && !(cancelled = m_isCancelled && m_isCancelled())) {
        const zip_int64_t got = zip_fread(file, data->data() + done, qMin(ReadSliceBytes, stat.size - done));
        if (got <= 0)
            break;
        done += zip_uint64_t(got);
        // Counted as inflated, so that a read that fails half-way counts what it took.
        m_nBytesRead += got;
    }
    // The text belongs to the open file, so it is copied before zip_fclose().
    const QString fileError = QString::fromLocal8Bit(zip_file_strerror(file));
    zip_fclose(file);
    if (cancelled) {
        *reason = QStringLiteral("cancelled");
        return false;
    }
    if (done != stat.size) {
        *reason = QStringLiteral("the part %1 cannot be read (%2)").arg(name, fileError);
        return false;
    }
    return true;
}
