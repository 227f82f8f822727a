// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kslidepictures.h"

#include <QFont>
#include <QPainter>
#include <QRandomGenerator>
#include <QVector>

#include <cmath>

namespace {

// Spreads the baselines evenly from one font height below the top; colours must not be empty. With
// 20 lines of 27 pixels on a height of 720, the first sits at 27 and the last at 27 + 19 * 693 /
// 20 = 685.
void writeLines(QImage *image, int lines, int pixelSize, const QVector<QColor> &colours)
{
    QPainter painter(image);
    QFont font;
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    for (int i = 0; i < lines; ++i) {
        painter.setPen(colours[i % colours.size()]);
        painter.drawText(pixelSize, pixelSize + i * (image->height() - pixelSize) / lines,
                         QStringLiteral("Quarterly figures, line %1: revenue up, costs down, margin steady").arg(i + 1));
    }
}

} // namespace

namespace KSlidePictures {

QImage photograph(const QSize &size, int grain)
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same grain on every run, so tests can compare results.
    QRandomGenerator random(7);
    // Waves of about a tenth of the picture, whatever its size.
    const double unit = size.width() / 640.0;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto channel = [&](double wave) {
                // Noise runs from -grain to +grain, so grain must not be negative. The wave alone
                // spans 38 to 218; the bounds matter once a larger grain pushes past 0 or 255.
                return qBound(0, 128 + int(90 * wave) + int(random.bounded(2 * grain + 1)) - grain, 255);
            };
            const double u = x / unit;
            const double v = y / unit;
            line[x] = qRgb(channel(std::sin(u / 37.0) * std::cos(v / 53.0)), channel(std::sin((u + v) / 71.0)),
                           channel(std::cos(u / 29.0 - v / 41.0)));
        }
    }
    return image;
}

QImage textSlide(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The minimum keeps the font size positive on tiny pictures, as QFont requires.
    writeLines(&image, 20, qMax(8, size.height() / 26), {Qt::black});
    return image;
}

QImage colouredWordsOnPhotograph(const QSize &size)
{
    QImage image = photograph(size, 2);
    // Colours alternate by line: blue, red, blue.
    writeLines(&image, 3, qMax(8, size.height() / 30), {QColor(0, 0, 255), QColor(255, 0, 0)});
    return image;
}

} // namespace KSlidePictures
