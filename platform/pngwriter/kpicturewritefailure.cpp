// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpicturewritefailure.h"

#include <QMutex>

namespace {

// Holds just the latest failure under one mutex: note() overwrites it, and take() swaps it for an
// empty string, so each is handed out at most once.
QMutex s_mutex;
QString s_strFailure;

} // namespace

namespace KPictureWriteFailure {

void note(const QString &failure)
{
    const QMutexLocker locker(&s_mutex);
    s_strFailure = failure;
}

QString take()
{
    const QMutexLocker locker(&s_mutex);
    QString failure;
    failure.swap(s_strFailure);
    return failure;
}

} // namespace KPictureWriteFailure
