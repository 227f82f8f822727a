// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kbuildfailure.h"

#include <QString>

#include <functional>

// Turns the active presentation into a new one whose slides are each one picture of
// the source slide, saved at `*outputPath`, or, when a file of that name exists, under
// the first free alternative name (Deck_1700000000-2.pptx, ...), which is then left in
// `*outputPath`: an existing file is never replaced. The slide pictures pass through
// temporary files in `directory`. `showProgress` is called once the new presentation
// exists; `isCancelled` is polled before each slide. True when the file was saved. A
// slide the host cannot draw ends the run with false: nothing is saved and the new
// presentation is closed. `showSlideProgress`, when given, is told the number of each
// slide before it is drawn and the slide count; `failure`, when given, learns why a
// run that was not cancelled saved nothing.
bool buildImagePresentation(const QString &directory, QString *outputPath,
                            const std::function<void()> &showProgress,
                            const std::function<bool()> &isCancelled,
                            const std::function<void(int slide, int count)> &showSlideProgress = {},
                            KBuildFailure *failure = nullptr);
