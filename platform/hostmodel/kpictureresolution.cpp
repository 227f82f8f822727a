// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpictureresolution.h"

#include <khostsettings.h>

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

constexpr double EmuPerInch = 914400;

// The density picture_dpi asks for; 0 when it holds no valid setting.
double chosenDpi(const QString &setting, float scale)
{
    if (KPictureResolution::isScreenSetting(setting))
        return 96.0 / double(scale);
    bool ok = false;
    const int dpi = setting.trimmed().toInt(&ok);
    return ok && dpi >= KPictureResolution::MinDpi && dpi <= KPictureResolution::MaxDpi ? dpi : 0;
}

// Whether a slide has the shape of a screen: 4:3, 16:10 or 16:9, as wide as it is tall
// or wider.
bool isScreenShaped(double widthInches, double heightInches)
{
    const double ratio = widthInches / heightInches;
    return std::any_of(std::begin(KPictureResolution::ScreenShapes), std::end(KPictureResolution::ScreenShapes),
                       [ratio](double shape) { return std::abs(ratio - shape) <= shape * 0.01; });
}

} // namespace

bool KPictureResolution::isScreenSetting(const QString &value)
{
    return value.trimmed().compare(QLatin1String("screen"), Qt::CaseInsensitive) == 0;
}

bool KPictureResolution::isDpiSetting(const QString &value)
{
    return chosenDpi(value, 1) > 0;
}

bool KPictureResolution::forSlide(qint64 widthEmu, qint64 heightEmu, float scale, KPictureResolution *resolution,
                                  QString *error)
{
    const QVariant setting = KHostSettings::value(KHostSettings::PictureDpi);
    double dpi = setting.isValid() ? chosenDpi(setting.toString(), scale) : DefaultDpi;
    if (!(dpi > 0)) {
        *error = KHostSettings::invalidValue(
            KHostSettings::PictureDpi,
            QStringLiteral("screen or a whole number from %1 to %2").arg(MinDpi).arg(MaxDpi));
        return false;
    }
    qint64 megapixels = 0;
    if (!KHostSettings::integer(KHostSettings::PictureMegapixels, DefaultMegapixels, 1, MaxMegapixels, &megapixels,
                                error))
        return false;
    const double budget = double(megapixels) * 1e6;
    const double widthInches = double(widthEmu) / EmuPerInch;
    const double heightInches = double(heightEmu) / EmuPerInch;
    // A screen-shaped slide fills a full HD screen without being scaled up, however small
    // the deck says it is; a density the user asked for stays as it is.
    if (!setting.isValid() && heightInches > 0 && isScreenShaped(widthInches, heightInches))
        dpi = std::max(dpi, ScreenHeightPixels / heightInches);
    // A whole number, like the densities users ask for, so that a reader drawing the slide
    // at the picture's density meets its pixels exactly.
    dpi = std::min(dpi, std::max(1.0, std::floor(std::sqrt(budget / (widthInches * heightInches)))));
    QSize size(qRound(widthInches * dpi), qRound(heightInches * dpi));
    // Rounding both sides up may pass the budget by a row or a column; cutting both down
    // never does.
    if (double(size.width()) * size.height() > budget)
        size = QSize(int(widthInches * dpi), int(heightInches * dpi));
    resolution->dotsPerInch = dpi;
    resolution->pixelSize = size;
    return true;
}
