// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kbackgroundsliderenderer.h"

#include "khostdocument.h"

#include <QImageReader>

// Produces a slide's image at the requested pixel size, either plain white or its background
// picture, and keeps the reason when the picture cannot be read.
QImage KBackgroundSlideRenderer::renderSlide(const KHostDocument &, const KHostSlide &slide,
                                             const QSize &pixelSize, double)
{
    m_strError.clear();
    if (slide.strPicturePath.isEmpty() || slide.bFollowMasterBackground) {
        QImage blank(pixelSize, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    QImageReader reader(slide.strPicturePath);
    // Set before read(), so the picture is scaled while loading; its proportions are not kept.
    reader.setScaledSize(pixelSize);
    QImage picture = reader.read();
    if (picture.isNull()) {
        m_strError = reader.errorString();
        // The null image tells the caller to ask errorString().
        return picture;
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}
