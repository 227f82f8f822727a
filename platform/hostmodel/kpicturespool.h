// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <kprivatefolder.h>
#include <QThreadPool>

#include <atomic>
#include <future>

// The background pictures of one document, as copies in a private folder rather than in
// memory. Unless the host keeps pictures lossless, a PNG that arrives is tried as a JPEG
// on a worker thread at once (KCompactPicture), several at a time, so that saving finds
// most choices made while the slides were still being drawn; one the thread that drew it
// judged already (KEncodedPictures) is only stored.
class KPictureSpool
{
public:
    KPictureSpool();
    // Waits for the workers (those not started yet do nothing), then removes the folder.
    ~KPictureSpool();
    KPictureSpool(const KPictureSpool &) = delete; // owns the folder and the workers
    KPictureSpool &operator=(const KPictureSpool &) = delete;

    // Whether the host keeps every picture as PNG; true, with `error` set, where its
    // option cannot be read.
    static bool keepsPicturesLossless(QString *error = nullptr);

    bool isValid() const { return m_folder.isValid(); }
    QString errorString() const { return m_folder.errorString(); }

    // Copies a PNG or JPEG file in under a name derived from `name`; the copy's path, or
    // an empty string with errorMessage set.
    QString keep(const QString &pictureFile, const QString &name, QString *errorMessage);
    // Removes a kept copy and whatever was made of it.
    void remove(const QString &keptPath);
    // The file to store in a package for a kept copy: the copy, or its JPEG once that was
    // chosen (waiting for the worker that judges it).
    QString storedFile(const QString &keptPath);

private:
    KPrivateFolder m_folder;
    QThreadPool m_workers;
    std::atomic<bool> m_bClosing{false};
    QHash<QString, std::shared_future<QString>> m_choices;
};
