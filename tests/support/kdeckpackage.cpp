// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdeckpackage.h"

#include "kzipreader.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <zip.h>

namespace {

// Owns a zip_t for the length of one operation; discards unsaved changes.
class KZipHandle
{
public:
    KZipHandle(const QString &path, int flags)
    {
        int error = 0;
        m_pZip = zip_open(QFile::encodeName(path).constData(), flags, &error);
    }
    ~KZipHandle()
    {
        if (m_pZip)
            zip_discard(m_pZip);
    }
    zip_t *get() const { return m_pZip; }
    bool close()
    {
        // A failed zip_close leaves the archive open, so the pointer is kept for the destructor to
        // discard; after a success libzip has freed it, and a second release would be a double
        // free.
        const bool closed = zip_close(m_pZip) == 0;
        if (closed)
            m_pZip = nullptr;
        return closed;
    }

private:
    Q_DISABLE_COPY(KZipHandle) // owns the zip_t
    zip_t *m_pZip = nullptr;
};

// Queues one change; the file on disk is written when the handle closes. A null content deletes
// the entry, and deleting a name that is not there counts as done. An empty but non-null content
// stores a part of zero bytes.
bool putPart(zip_t *zip, const QString &name, const QByteArray &content)
{
    const QByteArray encoded = name.toUtf8();
    const zip_int64_t index = zip_name_locate(zip, encoded.constData(), 0);
    if (content.isNull())
        return index < 0 || zip_delete(zip, zip_uint64_t(index)) == 0;
    // libzip frees its copy of the bytes when it is done with them.
    void *bytes = malloc(size_t(qMax(1, content.size())));
    memcpy(bytes, content.constData(), size_t(content.size()));
    zip_source_t *source = zip_source_buffer(zip, bytes, zip_uint64_t(content.size()), 1);
    if (!source) {
        free(bytes);
        return false;
    }
    // On success the archive owns the source, and with it the bytes; on failure both still belong
    // to the caller, and freeing the source frees the bytes too.
    if (zip_file_add(zip, encoded.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

// The map hands over its parts sorted by name, so a new package gets [Content_Types].xml before
// _rels/ and ppt/. One failed part drops the whole batch, because the handle goes out of scope
// unclosed.
bool putParts(const QString &path, int flags, const KDeckPackage::Parts &parts)
{
    KZipHandle zip(path, flags);
    if (!zip.get())
        return false;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        if (!putPart(zip.get(), it.key(), it.value()))
            return false;
    }
    return zip.close();
}

} // namespace

bool KDeckPackage::write(const QString &path, const Parts &parts)
{
    return putParts(path, ZIP_CREATE | ZIP_TRUNCATE, parts);
}

bool KDeckPackage::edit(const QString &source, const QString &target, const Parts &parts)
{
    // QFile::copy refuses to overwrite, hence the removal first; source and target must therefore
    // be different files. The copy inherits the source's permissions, so a read-only deck would
    // otherwise give a read-only target.
    QFile::remove(target);
    return QFile::copy(source, target) && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner)
           && putParts(target, 0, parts);
}

bool KDeckPackage::addCopies(const QString &path, const QStringList &names, const QByteArray &content)
{
    QTemporaryDir folder;
    const QString once = folder.filePath(QStringLiteral("once.zip"));
    if (!folder.isValid() || !write(once, {{QStringLiteral("part"), content}}))
        return false;
    // libzip reads the shared entry while the target closes, so this archive must outlive that
    // call, and the folder must outlive both handles. The order of the declarations ensures it.
    KZipHandle compressed(once, ZIP_RDONLY);
    KZipHandle zip(path, ZIP_CREATE);
    if (!compressed.get() || !zip.get())
        return false;
    for (const QString &name : names) {
        // Copied as it is stored, without inflating and deflating it again.
        zip_source_t *source = zip_source_zip(zip.get(), compressed.get(), 0, ZIP_FL_COMPRESSED, 0, -1);
        if (!source || zip_file_add(zip.get(), name.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            return false;
        }
    }
    return zip.close();
}

// Asks first whether this libzip can compress with the method, since that depends on how it was
// built. The entries are rewritten on closing.
bool KDeckPackage::recompress(const QString &path, int method)
{
    KZipHandle zip(path, 0);
    if (!zip.get() || !zip_compression_method_supported(method, 1))
        return false;
    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        if (zip_set_file_compression(zip.get(), zip_uint64_t(i), method, 0) != 0)
            return false;
    }
    return zip.close();
}

QByteArray KDeckPackage::part(const QString &path, const QString &name)
{
    return KZipReader(path).part(name);
}
