// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcloudjob.h"

#include <utility>

KCloudJob::KCloudJob(Work work)
    : m_work(std::move(work))
{
}

void KCloudJob::run(const std::function<void()> &betweenSteps)
{
    emit finished(m_work(betweenSteps));
}
