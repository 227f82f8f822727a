// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ksliderenderer.h"

#include <QColor>

// Draws slide n of a made-up deck as a field of its own colour with its number on it,
// so that a picture can be traced back to the slide it came from.
class KNumberedSlideRenderer : public KSlideRenderer
{
public:
    static QColor colourOf(int slideNumber);

    QImage renderSlide(const KHostDocument &document, const KHostSlide &slide,
                       const QSize &pixelSize, double dotsPerInch) override;
};
