// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "knumberedsliderenderer.h"

#include "khostdocument.h"

#include <QFont>
#include <QPainter>

// Draws a slide as a plain coloured area with its source number in the middle, without looking at
// the slide's content. The colour depends on the number alone: 1, 2 and 3 get the hues 137, 274
// and 51.
QColor KNumberedSlideRenderer::colourOf(int slideNumber)
{
    // Golden-angle hue steps keep neighbouring slides far apart in colour.
    return QColor::fromHsv((slideNumber * 137) % 360, 160, 220);
}

QImage KNumberedSlideRenderer::renderSlide(const KHostDocument &, const KHostSlide &slide,
                                           const QSize &pixelSize, double)
{
    QImage image(pixelSize, QImage::Format_RGB32);
    image.fill(colourOf(slide.nSourceNumber));
    QPainter painter(&image);
    QFont font;
    // A third of the height, but at least 8, since a font needs a pixel size above zero: 1080
    // gives 360, 20 gives 8.
    font.setPixelSize(qMax(8, pixelSize.height() / 3));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(slide.nSourceNumber));
    return image;
}
