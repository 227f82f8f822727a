// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

// Made-up slide pictures of the kinds that store differently: photographs, which JPEG
// stores closely in a fraction of the PNG's bytes, and text, which it does not.
// Drawing text needs a QGuiApplication.
namespace KSlidePictures {

// Smooth colour fields with grain of up to `grain` steps per channel, as photographs have.
QImage photograph(const QSize &size, int grain);
// Lines of black text on white.
QImage textSlide(const QSize &size);
// A few lines of red and blue words over a photograph: halving the colour resolution smears them.
QImage colouredWordsOnPhotograph(const QSize &size);

} // namespace KSlidePictures
