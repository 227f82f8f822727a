// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdispatchdriver.h"

#include <oleautomation.h>

#include <QImage>
#include <QString>
#include <QStringList>

// Reads of the host's active presentation. Each call obtains its objects afresh and
// releases them; whatever cannot be reached yields the empty value.

// The application's automation object, in a driver of its own; a null driver if none.
KDispatchDriver getApplicationDispatch();
// The active presentation, in a driver of its own, into `out`; null and the failing code otherwise.
HRESULT getActivePresentation(KDispatchDriver *out);
// The active presentation's slides, in a driver of their own, into `out`; null otherwise.
HRESULT getActiveSlides(KDispatchDriver *out);

int getSlideCount();
// Slide `index` (1-based) of the active presentation at the screen's resolution; null if
// none, and then `whyNotDrawn`, when given, has the host's reason if it told one.
QImage exportSlideImage(int index, QString *whyNotDrawn = nullptr);
QString getPresentationName();
// The active presentation's folder, the desktop folder if it was never saved.
QString getPresentationDir();
// What the picture deck drawn from the active presentation could not keep, in the host's
// words, one entry per kind; empty when nothing was lost or the host does not tell.
QStringList getPictureLosses();

// The name without its last extension; a name whose only dot leads it stays as it is.
QString stripExtension(const QString &name);
int getPhysicalDpiX();
// 96 / the physical horizontal resolution: what the host renders slides at.
float slideRenderingScale();
