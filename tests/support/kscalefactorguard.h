// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>

// Sets the UI library's scaling factor for as long as the guard lives, then puts
// back what was configured before, so a failing test cannot leak its factor.
class KScaleFactorGuard
{
public:
    explicit KScaleFactorGuard(double factor);
    ~KScaleFactorGuard();

private:
    // Restores a process-wide setting exactly once.
    Q_DISABLE_COPY(KScaleFactorGuard)

    QVariant m_previous;
};
