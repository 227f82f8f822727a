// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Turns the active presentation into a new one whose slides are each one picture of
// the source slide, saved at `*outputPath`, or, when a file of that name exists, under
// the first free alternative name (Deck_1700000000-2.pptx, ...), which is then left in
// `*outputPath`: an existing file is never replaced. The slide pictures pass through
// temporary files in `directory`. `showProgress` is called once the new presentation
// exists; `isCancelled` is polled before each slide. True when the file was saved. A
// slide the host cannot draw ends the run with false: nothing is saved and the new
// presentation is closed.
bool buildImagePresentation(const QString &directory, QString *outputPath,
                            const std::function<void()> &showProgress,
                            const std::function<bool()> &isCancelled);
