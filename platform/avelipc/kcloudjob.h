// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kcloudservice.h"

#include <QMetaType>
#include <QObject>

#include <functional>

// One piece of the cloud service's long work (copying an upload into the cloud disk),
// run on a worker thread and reporting its answer by a signal queued to the caller.
// Nothing is ever dispatched to a job, so the worker may delete it once it has reported.
class KCloudJob : public QObject
{
    Q_OBJECT
public:
    // The work calls betweenSteps between two of its steps.
    using Work = std::function<KCloudService::Answer(const std::function<void()> &betweenSteps)>;

    explicit KCloudJob(Work work);

    // On the worker thread: does the work, then emits finished.
    void run(const std::function<void()> &betweenSteps);

signals:
    void finished(const KCloudService::Answer &answer);

private:
    Work m_work;
};

Q_DECLARE_METATYPE(KCloudService::Answer)
