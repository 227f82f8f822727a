// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Turns the active presentation into a new one whose slides are each one picture of
// the source slide, saved at `outputPath`. The slide pictures pass through temporary
// files in `directory`. `showProgress` is called once the new presentation exists;
// `isCancelled` is polled before each slide. True when the file was saved.
bool buildImagePresentation(const QString &directory, const QString &outputPath,
                            const std::function<void()> &showProgress,
                            const std::function<bool()> &isCancelled);
