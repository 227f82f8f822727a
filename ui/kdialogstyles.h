// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The export dialog's style sheets, with their lengths scaled for the screen. Numbers
// that are drawn at their written size on every screen (thin borders and the preview's
// corner radius) are left unscaled on purpose.
namespace KDialogStyles {

// Home page.
// The whole dialog's background, and the tips of its controls.
QString dialog();
QString previewBox();
QString advantagesStrip();
QString advantageText();
QString directoryLabel();
QString directoryField();
QString directoryPicker();
QString cloudOption();
QString slideThumbnail();
// The thumbnail of the second slide, which runs off the preview's lower edge.
QString slideThumbnailTop();

// The start button and the result pages' buttons.
QString primaryButton();

// Result pages.
QString heading(int fontSize);
QString failureHeading();
QString name();
QString linkButton();
// The line that says why an export failed.
QString reason();
// The home page's line that says what keeps Start from exporting.
QString notice();

} // namespace KDialogStyles
