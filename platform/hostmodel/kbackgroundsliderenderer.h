// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ksliderenderer.h"

// Draws the slides of a presentation built in the host: each slide is its background
// picture stretched over the slide, or white when it has none.
class KBackgroundSlideRenderer : public KSlideRenderer
{
public:
    QImage renderSlide(const KHostDocument &document, const KHostSlide &slide,
                       const QSize &pixelSize, double dotsPerInch) override;
    QString errorString() const override { return m_strError; }

private:
    QString m_strError;
};
